#include "app/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <toml++/toml.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <optional>

#include "engine/ui/text/unicode.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargest = 64 * 1024;  ///< bytes; a settings file is a few hundred
constexpr int kDeepest = 5;                  ///< tables, keys and values inside each other; settings need 2
constexpr std::size_t kShownFaults = 3;

/// The notices are in Persian, and so are their numbers.
std::string shown_number(std::integral auto number) { return engine::persian_digits(std::to_string(number)); }

/// Each gives what the setting must be, or nothing when it took the value.
std::string take(const toml::node& node, const game::Setting&, bool& value) {
  if (!node.is_boolean()) return "true or false";
  value = node.ref<bool>();
  return {};
}

std::string take(const toml::node& node, const game::Setting& setting, int& value) {
  const auto number = node.value_exact<std::int64_t>();
  if (!number || *number < setting.low || *number > setting.high) {
    return fmt::format("a whole number from {} to {}", setting.low, setting.high);
  }
  value = static_cast<int>(*number);
  return {};
}

std::string take(const toml::node& node, const game::Setting& setting, std::string& value) {
  const auto text = node.value_exact<std::string>();
  if (!text || std::ssize(*text) < setting.low || std::ssize(*text) > setting.high) {
    return fmt::format("a text of {}{} characters", setting.low == setting.high ? "" : "at most ", setting.high);
  }
  value = *text;
  return {};
}

/// What the setting holds now, as the player should read it. Texts are not repeated: one of them is a key.
std::string held(const game::Setting& setting) {
  if (const bool* flag = std::get_if<bool>(&setting.value)) return *flag ? "«روشن»" : "«خاموش»";
  if (const int* number = std::get_if<int>(&setting.value)) return shown_number(*number);
  return std::get<std::string>(setting.value).empty() ? "متن خالی" : "مقدار پیش‌فرض";
}

/// One table header, or one key with its value, and the line that it starts on.
struct Statement {
  std::uint32_t line;
  std::string_view text;
  bool is_header;
  int depth;  ///< how deeply its names and values nest
};

/// Cuts the text into statements without parsing them. A statement ends with its line, unless a text that may span
/// lines is still open.
class Splitter {
 public:
  explicit Splitter(std::string_view text) : text_(text) {}

  std::optional<Statement> next() {
    skip_blanks();
    if (at_ >= text_.size()) return std::nullopt;
    const std::size_t begin = at_;
    Statement statement{.line = line_, .text = {}, .is_header = text_[at_] == '[', .depth = 1};
    int nesting = 0, dots = 0;
    if (statement.is_header) at_ += text_.substr(at_).starts_with("[[") ? 2 : 1;
    while (at_ < text_.size() && text_[at_] != '\n') {
      const char c = text_[at_];
      if (c == '#') {
        while (at_ < text_.size() && text_[at_] != '\n') ++at_;
        break;
      }
      if (c == '"' || c == '\'') {
        skip_text(c);
        continue;
      }
      if (c == '.') ++dots;
      if (c == '[' || c == '{') ++nesting;
      if (c == ']' || c == '}') nesting = std::max(nesting - 1, 0);
      if (c == ',' || c == '=' || c == '[' || c == '{' || c == ']' || c == '}') dots = 0;
      statement.depth = std::max(statement.depth, 1 + nesting + dots);
      ++at_;
    }
    if (at_ < text_.size()) ++at_, ++line_;
    statement.text = text_.substr(begin, at_ - begin);
    return statement;
  }

 private:
  void skip_blanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r' || text_[at_] == '\n'))
      if (text_[at_++] == '\n') ++line_;
  }

  /// From its opening quote to past its closing one. Only a tripled quote lets a text go on past its line, and such a
  /// text may end in one or two quotes of its own just before the three that close it.
  void skip_text(char quote) {
    const std::string triple(3, quote);
    const bool spans_lines = text_.substr(at_).starts_with(triple);
    at_ += spans_lines ? 3 : 1;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (spans_lines && text_.substr(at_).starts_with(triple)) {
        const std::size_t quotes = std::min(text_.find_first_not_of(quote, at_), text_.size()) - at_;
        at_ += std::min<std::size_t>(quotes, 5);
        return;
      }
      if (!spans_lines && c == quote) {
        ++at_;
        return;
      }
      if (c == '\n') {
        if (!spans_lines) return;
        ++line_;
      }
      at_ += quote == '"' && c == '\\' && at_ + 1 < text_.size() && text_[at_ + 1] != '\n' ? 2 : 1;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::uint32_t line_ = 1;
};

class Reader {
 public:
  Reader(const fs::path& file, game::Settings& settings) : file_(file.string()), settings_(settings) {}

  std::vector<SettingsFault> faults;

  void whole_file(std::string_view logged, std::string_view shown) {
    faults.push_back(
        {.line = 0,
         .logged = fmt::format("{}: {}", file_, logged),
         .shown = fmt::format(
             "فایل تنظیمات خوانده نشد، چون {}؛ همه‌ی تنظیم‌ها مقدار پیش‌فرض دارند.",
             shown)});
  }

  void read(std::string_view text) {
    if (text.starts_with("\xef\xbb\xbf")) text.remove_prefix(3);
    Splitter splitter(text);
    std::vector<Statement> statements;
    for (std::optional<Statement> statement; (statement = splitter.next());) {
      if (statement->depth + (statement->is_header ? 0 : header_depth(statements)) > kDeepest) {
        return whole_file(
            fmt::format("line {} is nested deeper than {} levels, so the file was not read", statement->line, kDeepest),
            fmt::format("خط {} بیش از حد تو در تو است", shown_number(statement->line)));
      }
      statements.push_back(*statement);
    }
    for (const Statement& statement : statements) read(statement);
  }

 private:
  static int header_depth(const std::vector<Statement>& before) {
    const auto header = std::ranges::find_if(before.rbegin(), before.rend(), &Statement::is_header);
    return header == before.rend() ? 0 : header->depth;
  }

  void fault(std::uint32_t line, std::string_view logged, std::string shown) {
    faults.push_back({.line = line, .logged = fmt::format("{}, line {}: {}", file_, line, logged), .shown = shown});
  }

  game::Setting* setting_named(std::string_view key) {
    const auto setting = std::ranges::find(settings_.all, key, &game::Setting::key);
    return setting == settings_.all.end() ? nullptr : &*setting;
  }

  void read(const Statement& statement) {
    try {
      const toml::table table = toml::parse(statement.text, file_);
      if (statement.is_header) {
        prefix_ = header_path(table);
        broken_header_ = 0;
      } else if (broken_header_ != 0) {
        fault(statement.line,
              fmt::format("it belongs to the table of line {}, which could not be read", broken_header_),
              fmt::format("خط {} زیر سرعنوان خط {} است که خوانده نشد، و به کار نرفت.", shown_number(statement.line),
                          shown_number(broken_header_)));
      } else {
        read_table(table, prefix_, statement.line - 1);
      }
    } catch (const toml::parse_error& error) {
      const std::uint32_t line = statement.line + std::max<std::uint32_t>(error.source().begin.line, 1) - 1;
      const game::Setting* setting =
          statement.is_header || broken_header_ ? nullptr : setting_named(prefix_ + key_of(statement.text));
      fault(line, error.description(),
            setting ? fmt::format("تنظیم {} در خط {} خوانده نشد؛ به جای آن {} به کار رفت.", setting->key,
                                  shown_number(line), held(*setting))
                    : fmt::format("خط {} خوانده نشد و به کار نرفت.", shown_number(line)));
      if (statement.is_header) broken_header_ = line;
    }
  }

  /// The table that a header opens, as a prefix of its keys.
  static std::string header_path(const toml::table& table) {
    std::string path;
    for (const toml::node* node = &table; node;) {
      const toml::table* inner = node->as_table();
      if (const toml::array* list = node->as_array(); list && !list->empty()) inner = list->back().as_table();
      if (!inner || inner->empty()) break;
      path += std::string(inner->begin()->first.str()) + ".";
      node = &inner->begin()->second;
    }
    return path;
  }

  /// The name before the first "=", as written.
  static std::string key_of(std::string_view text) {
    std::string_view key = text.substr(0, text.find('='));
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
    return std::string(key);
  }

  void read_table(const toml::table& table, const std::string& prefix, std::uint32_t lines_before) {
    for (const auto& [name, node] : table) {
      const std::string key = prefix + std::string(name.str());
      const std::uint32_t line = lines_before + node.source().begin.line;
      if (node.is_table()) {
        read_table(*node.as_table(), key + ".", lines_before);
        continue;
      }
      game::Setting* setting = setting_named(key);
      if (!setting) {
        fault(line, "there is no setting " + key,
              fmt::format("در خط {} تنظیمی به نام {} نیست و این خط به کار نرفت.", shown_number(line), key));
        continue;
      }
      if (const auto [first, is_new] = first_lines_.emplace(key, line); !is_new) {
        fault(line, fmt::format("{} was set on line {} already", key, first->second),
              fmt::format("تنظیم {} در خط {} دوباره آمده است؛ همان {} خط {} به کار رفت.", key, shown_number(line),
                          held(*setting), shown_number(first->second)));
        continue;
      }
      const std::string wanted = std::visit([&](auto& value) { return take(node, *setting, value); }, setting->value);
      if (!wanted.empty()) {
        fault(line, key + " must be " + wanted,
              fmt::format("تنظیم {} در خط {} درست نبود؛ به جای آن {} به کار رفت.", key, shown_number(line),
                          held(*setting)));
      }
    }
  }

  std::string file_;
  game::Settings& settings_;
  std::string prefix_;
  std::uint32_t broken_header_ = 0;  ///< the line of a header that could not be read, whose keys are left out
  std::map<std::string, std::uint32_t> first_lines_;
};

/// The file's text; nothing, with a fault, when it is not a plain file, cannot be read or is too large. Opening does
/// not wait for a pipe, and at most one byte past the limit is read, however fast the file grows.
std::optional<std::string> contents(const fs::path& file, Reader& reader) {
  const int handle = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) {
    const int cause = errno;
    std::error_code ignored;
    const bool is_link = fs::is_symlink(fs::symlink_status(file, ignored));
    if ((cause == ENOENT && !is_link) || cause == ENOTDIR) return std::nullopt;
    if (cause == ELOOP)
      reader.whole_file("its links lead round in a loop", "پیوندهایش دور خود می‌چرخند");
    else if (cause == ENOENT)
      reader.whole_file("it is a link to nothing", "پیوندی به جایی است که نیست");
    else
      reader.whole_file(std::strerror(cause), "اجازه‌ی خواندنش نیست یا باز نشد");
    return std::nullopt;
  }
  std::string text;
  struct stat kind{};
  if (fstat(handle, &kind) != 0 || !S_ISREG(kind.st_mode)) {
    reader.whole_file("not a plain file, so it was not read", "یک فایل معمولی نیست");
  } else {
    text.resize(kLargest + 1);
    std::size_t got = 0;
    for (ssize_t part; got < text.size() && (part = ::read(handle, text.data() + got, text.size() - got)) != 0;) {
      if (part < 0 && errno == EINTR) continue;
      if (part < 0) {
        reader.whole_file(std::strerror(errno), "خواندنش نیمه‌کاره ماند");
        break;
      }
      got += part;
    }
    text.resize(got);
    if (got > kLargest) {
      reader.whole_file(fmt::format("larger than {} KB, so it was not read", kLargest / 1024),
                        fmt::format("بزرگ‌تر از {} کیلوبایت است", shown_number(kLargest / 1024)));
    }
  }
  ::close(handle);
  if (!reader.faults.empty()) return std::nullopt;
  return text;
}

}  // namespace

std::vector<SettingsFault> read_settings(const fs::path& file, game::Settings& settings) {
  Reader reader(file, settings);
  if (const std::optional<std::string> text = contents(file, reader)) reader.read(*text);
  return std::move(reader.faults);
}

std::string shown_faults(const std::vector<SettingsFault>& faults) {
  if (faults.empty()) return {};
  std::string shown = "فایل تنظیمات settings.toml ایراد داشت:";
  for (std::size_t i = 0; i < std::min(faults.size(), kShownFaults); ++i) shown += "\n" + faults[i].shown;
  if (faults.size() > kShownFaults)
    shown += fmt::format("\nو {} ایراد دیگر.", shown_number(faults.size() - kShownFaults));
  return shown;
}

}  // namespace app
