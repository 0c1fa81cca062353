#include "game/multiplayer/message_board.h"

#include "engine/ui/text/unicode.h"

namespace game {
namespace {

constexpr char32_t kFirstStrongIsolate = 0x2068, kPopIsolate = 0x2069, kPopEmbedding = 0x202c;

bool breaks_line(char32_t c) {
  return c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0x85 || c == 0x2028 || c == 0x2029;
}
bool opens_isolate(char32_t c) { return c >= 0x2066 && c <= 0x2068; }
bool opens_embedding(char32_t c) { return c == 0x202a || c == 0x202b || c == 0x202d || c == 0x202e; }

}  // namespace

std::string one_line(std::string_view sent) {
  std::u32string line;
  bool directed = false;
  int isolates = 0, embeddings = 0;  // open, of the text's own
  for (const char32_t c : engine::decode_utf8(sent)) {
    if (breaks_line(c)) {
      line += ' ';
      continue;
    }
    // A closer with nothing of the text's own to close would close what the box put around the text.
    if ((c == kPopIsolate && isolates == 0) || (c == kPopEmbedding && embeddings == 0)) continue;
    if (opens_isolate(c)) ++isolates, embeddings = 0;
    if (c == kPopIsolate) --isolates, embeddings = 0;
    if (opens_embedding(c)) ++embeddings;
    if (c == kPopEmbedding) --embeddings;
    directed = directed || opens_isolate(c) || opens_embedding(c) || c == kPopIsolate || c == kPopEmbedding;
    line += c;
  }
  if (!directed) return engine::encode_utf8(line);
  // Closing the isolate around the text closes the embeddings left open inside it.
  line.append(isolates, kPopIsolate);
  return engine::encode_utf8(std::u32string(1, kFirstStrongIsolate) + line + kPopIsolate);
}

}  // namespace game
