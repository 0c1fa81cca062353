/*
 * Fetches a text when the server has a higher version of it and keeps the last copy in the
 * preferences. Get_Chek_Version asks DownloadAll for the version first; OnDownloadComplete then
 * either ends the run or asks for the text, and the Action tag tells the two answers apart.
 * Name_Task, Url_Download_File, obj_task and v_now carry a run from one answer to the next, so one
 * run has to end before the same component starts another. A run ends in Send_BroadCast_o, which
 * sends what is stored.
 */
#include "game/phone_media/online/remote_text.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "engine/media/task.h"
#include "engine/scene/events.h"
#include "game/foundation/tools.h"
#include "game/phone_media/online/content_server.h"

namespace game {
namespace {

const std::string ACTION_CHEK_VERSION = "-1", ACTION_DOWNLOAD_FILE = "-2";
constexpr std::string_view kNoText = "-1";
constexpr int kNoVersion = -1, kUsualInterval = 2;

std::string interval_key(std::string_view task) { return fmt::format("run_mzrab_cheke_tedt{}", task); }
std::string counter_key(std::string_view task) { return fmt::format("_mazrab_Chek_Version_{}", task); }
std::string version_key(std::string_view task) { return fmt::format("save_version_lastDownload_{}", task); }
std::string text_key(std::string_view task) { return fmt::format("save_conteetnt_downloafile_{}", task); }

template <class Result>
void deliver(const Ref<Object>& to, void (RemoteTextReceiver::*hook)(const Result&), const Result& result) {
  // An answer for an object that is gone or inactive is dropped, not kept for later.
  if (!to || !to->active()) return;
  for (RemoteTextReceiver* receiver : to->all_in_children<RemoteTextReceiver>()) {
    guarded(*receiver, [&] { (receiver->*hook)(result); });
  }
}

}  // namespace

void DownloadAll::Get_Url(std::string Url, std::string Action, Object& obj) {
  start(GetTextFromWWW(std::move(Url), std::move(Action), obj));
}

// The parameters are values because the routine goes on after Get_Url has returned; references to
// its arguments would dangle at the first co_await.
Routine DownloadAll::GetTextFromWWW(std::string uri, std::string Action, Ref<Object> obj) {
  Task<std::string> download([uri](const std::stop_token& stop) { return http_get(uri, kTextLimits, stop); });
  co_await download.finished();
  const std::optional<std::string> body = download.take();
  if (!body) log_warning("cannot fetch {}: {}", uri, download.error);
  // A failure is delivered too, with Statuse false and an empty text, so that the asker can end
  // its run.
  deliver(obj, &RemoteTextReceiver::OnDownloadComplete,
          Result_Download{Action, body.has_value(), body.value_or(""), download.error});
}

void Get_Chek_Version::run(std::string name, std::string_view folder) {
  const std::string address = content_address(folder);
  Get_Chek_Version_And_Downloadfile(std::move(name), address + "version.txt", kUsualInterval, address + "content.txt",
                                    object());
}

void Get_Chek_Version::Get_Chek_Version_And_Downloadfile(std::string name, std::string version_url, int interval,
                                                         std::string content_url, Object& obj) {
  Name_Task = std::move(name);
  Url_Download_File = std::move(content_url);
  obj_task = obj;
  // An interval stored by Set_Mazrab_Chek_new wins over the argument, which serves just as the
  // default.
  const int every = prefs::get_int(interval_key(Name_Task), interval);
  // The order counts: offline, or while no version is stored, adad_use_mazrab is not called at
  // all. A task without a stored version is therefore due on every run that has a network.
  const bool due = Tools_projects::Test_Net() && (Get_LastSave_version() == kNoVersion ||
                                                  Tools_projects::adad_use_mazrab(counter_key(Name_Task), every, true));
  if (!due) return Send_BroadCast_o(false);
  object().require<DownloadAll>().Get_Url(std::move(version_url), ACTION_CHEK_VERSION, object());
}

void Get_Chek_Version::OnDownloadComplete(const Result_Download& Result) {
  if (!Result.Statuse) return Send_BroadCast_o(false);
  if (Result.Action == ACTION_CHEK_VERSION) {
    const std::optional<int> version = parse_int(Result.Response_Txt);
    if (!version) log_warning("the version of {} is not a whole number", Name_Task);
    v_now = version.value_or(kNoVersion);
    // An equal version is not newer: with 3 stored, an answer of 3 ends the run and 4 fetches the
    // text. An answer that is no number becomes -1, which ends the run even when nothing is
    // stored, as -1 <= -1.
    if (v_now <= Get_LastSave_version()) return Send_BroadCast_o(false);
    object().require<DownloadAll>().Get_Url(Url_Download_File, ACTION_DOWNLOAD_FILE, object());
  } else if (Result.Action == ACTION_DOWNLOAD_FILE) {
    // The text goes first, so that a version never stands for a text that was lost.
    prefs::set_string(text_key(Name_Task), Result.Response_Txt);
    prefs::set_int(version_key(Name_Task), v_now);
    Send_BroadCast_o(true);
  }
}

void Get_Chek_Version::Send_BroadCast_o(bool is_new) {
  const std::string text = Get_Content_Last_save_With_Name_Task(Name_Task);
  // "-1" marks a missing text, so a stored text of exactly "-1" counts as none. Content then still
  // carries "-1", and receivers have to look at IS_Content first.
  const bool stored = text != kNoText;
  deliver(obj_task, &RemoteTextReceiver::On_Result_Complete, Result_Task{Name_Task, stored, stored && is_new, text});
}

int Get_Chek_Version::Get_LastSave_version() const { return prefs::get_int(version_key(Name_Task), kNoVersion); }

std::string Get_Chek_Version::Get_Content_Last_save_With_Name_Task(std::string_view name) {
  return prefs::get_string(text_key(name), kNoText);
}

void Get_Chek_Version::Set_Mazrab_Chek_new(int mazrab, std::string_view name) {
  prefs::set_int(interval_key(name), mazrab);
}

void Get_Chek_Version::take_interval(const std::vector<std::string>& fields, std::size_t index, std::string_view name) {
  // A list that is too short is treated like a field that is no number: the interval stored before
  // stays.
  const std::optional<int> interval = index < fields.size() ? parse_int(fields[index]) : std::nullopt;
  if (!interval) return log_warning("the text of {} names no interval", name);
  Set_Mazrab_Chek_new(*interval, name);
}

}  // namespace game
