/*
 * Turns one incoming chat message into what the table shows. A canned phrase from a seated speaker
 * gets a speech bubble and its voice. Every message then has the own name replaced by 你, is
 * filtered, and is wrapped into the chat log. A short copy goes to the status lines, and the chat
 * button is set flashing when the speaker is another seat. All steps run in a fixed order through
 * one step helper, which decides whether a failing step stops the rest.
 */
#include "windows/chat/incoming_chat.h"

#include "core/ignore_errors.h"
#include "core/sound.h"
#include "core/status_lines.h"
#include "core/table_core.h"
#include "core/tiles.h"
#include "core/utilities.h"
#include "core/voice_file.h"
#include "platform/gbk.h"
#include "windows/chat/canned_phrases.h"
#include "windows/chat/chat_log.h"

namespace varlemo {
namespace {

// Wrap width of the log, the same 46 units that FitLogLines sizes the list for.
constexpr int16_t kLogWidth = 46;
// The status lines get at most this many UTF-8 characters of the line.
constexpr size_t kStatusChars = 45;

enum ChatKind : int16_t { kTyped = 0, kVoicePhrase = 1, kTextPhrase = 2 };

std::string ReplaceAll(std::string text, const std::string& find, const std::string& with) {
  if (find.empty()) return text;
  // The search resumes after the inserted text, so a replacement that contains find is not
  // replaced again.
  for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + with.size()))
    text.replace(at, find.size(), with);
  return text;
}

std::string ReplaceFirst(std::string text, const std::string& find, const std::string& with) {
  if (find.empty()) return text;
  const size_t at = text.find(find);
  if (at != std::string::npos) text.replace(at, find.size(), with);
  return text;
}

std::string FirstChars(const std::string& text, size_t count) {
  std::string out;
  size_t n = 0;
  for (const std::string& ch : Utf8Chars(text)) {
    // Counts whole UTF-8 characters, so the cut never splits one; a line of 30 characters comes
    // back whole.
    if (n++ == count) break;
    out += ch;
  }
  return out;
}

// The phrase of a canned line from the receiver's own phrase lists; empty when the row is
// not there.
std::string PhraseOf(ChatWindows& chatWindows, int16_t kind, int16_t number) {
  const PhraseList list = kind == kVoicePhrase ? PhraseList::Voice : PhraseList::Text;
  // Wire numbers count from 1 and list rows from 0. Number 3 reads row 2, and number 0 asks for
  // row -1, which gives empty.
  return PhraseRow(chatWindows, list, number - 1L);
}

// The speaker's voice file of a phrase; empty when the letter, the number or the speaker's
// voice settings are not what a voice file name allows, since they come from other players.
std::string PhraseVoiceFile(const TableCore& core, int pos, int16_t letter, int16_t number) {
  if (!((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'))) return "";
  const PlayerInfo& speaker = core.state.pinfo[pos];
  const VoiceProfile profile{speaker.voiceLang, speaker.voiceNo, speaker.sex, speaker.voiceSex};
  // Letter 'b' with number 12 gives the tail "b12".
  const std::string tail = static_cast<char>(letter) + std::to_string(number);
  return VoiceFile(core.sound.VoiceDir, profile, tail).value_or("");
}

}  // namespace

void ShowIncomingChat(TableCore& core, ChatWindows& chatWindows, const SpeechBubblePorts& bubbles,
                      const incoming::Chat& chat) {
  TableState& state = core.state;
  std::string line = chat.line;

  // Speaker 0 means no speaker; such a line is treated as seat 0 and never as a phrase.
  const bool hasSpeaker = chat.speaker != 0;
  const auto pos =
      static_cast<int16_t>(hasSpeaker ? RelPosOf(state.custom[0].seat, chat.speaker) : 0);
  const int16_t kind = chat.kind;
  const bool phrase =
      hasSpeaker && state.custom[0].seat != 0 && (kind == kVoicePhrase || kind == kTextPhrase);

  // A canned phrase skips each failing step and goes on; any other line stops at the first.
  auto step = [&](const char* what, auto&& body) {
    if (phrase)
      IgnoreErrors(core.platform, what, body);
    else
      body();
  };

  if (phrase) {
    std::string text;
    step("phrase", [&] { text = PhraseOf(chatWindows, kind, chat.number); });
    // A phrase with no text in the receiver's own list, or a main window that is not Normal, shows
    // no bubble and plays no voice.
    if (!text.empty() && core.ui.MainForm.windowState == WindowState::Normal) {
      step("CreateSpeakBox", [&] { bubbles.create(pos); });
      step("speech bubble", [&] { bubbles.show(pos, text, 210, 8, 4, 2000); });
      step("phrase voice", [&] {
        // Voice plays only when SoundOn is -1. A text phrase plays the seat's voice with an empty
        // file name. A voice phrase needs a file built from the speaker's letter and number, and
        // plays nothing when that file is missing.
        if (core.sound.SoundOn != -1) return;
        if (kind == kTextPhrase) {
          PlaySeatVoice(core, "", pos);
          return;
        }
        const std::string file = PhraseVoiceFile(core, pos, chat.letter, chat.number);
        if (!file.empty()) PlaySeatVoice(core, file, pos);
      });
    }
  }

  const PlayerInfo& me = state.pinfo[0];
  step("own tagged name",
       [&] { line = ReplaceAll(line, "[" + me.nameTag + "]" + me.nickname, "你"); });
  step("own name", [&] {
    // Lines starting with 系统提示 keep the plain nickname.
    if (!line.starts_with("系统提示")) line = ReplaceFirst(line, me.nickname, "你");
  });
  step("FilterChat", [&] { line = chatWindows.ports.filterChat(line); });
  step("chat log", [&] {
    Control& log = ChatLogLines(chatWindows);
    AddWrappedText(log, line, kLogWidth);
    // Scrolls to the last wrapped line; an empty log is left alone.
    if (!log.items.empty()) log.TopIndex = static_cast<int>(log.items.size()) - 1;
  });
  step("status lines", [&] { AddStatusText(core, FirstChars(line, kStatusChars)); });
  step("chat button", [&] {
    // pos 0 is the own seat or a line without a speaker, and neither sets the button flashing.
    if (pos > 0) state.chat.ChatFlashCount = 8;
  });
}

}  // namespace varlemo
