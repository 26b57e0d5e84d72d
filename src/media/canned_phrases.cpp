/*
 * Drives the canned-phrase window. Its load reads chat.ini from the program folder and fills the
 * text list (Phrase1) and the voice list (Phrase2). The two word buttons choose which list shows.
 * A double click sends the chosen row as a chat message and, for a voice phrase, plays the
 * matching voice. InstallPhraseWindowEvents wires the load, clicks and double clicks. Most steps
 * run in separate IgnoreErrors calls, so a failing step does not stop the ones after it.
 */
#include "media/canned_phrases.h"

#include <filesystem>

#include "core/command_line.h"
#include "core/ignore_errors.h"
#include "core/lobby_exit.h"
#include "core/sound.h"
#include "core/voice_file.h"
#include "core/window_alpha.h"
#include "link/client.h"
#include "link/packet_codec.h"
#include "media/chat_log.h"
#include "media/chat_message.h"
#include "media/phrase_file.h"
#include "platform/int_math.h"
#include "platform/regular_file.h"

namespace varlemo {
namespace {

constexpr int16_t kTextPhraseKind = 2;
constexpr int16_t kVoicePhraseKind = 1;
constexpr int16_t kVoiceLetter = 97;  // "a", the tail of the voice phrases' files
constexpr long kFullVolume = 3000;

Control& ListOf(PhraseWindow& window, PhraseList list) {
  // Voice maps to List2, and any other value maps to List1.
  return list == PhraseList::Voice ? window.List2 : window.List1;
}

// Rows 1..num of a section, in order; a missing row is empty. A count that is no 16-bit
// number fails, and the list stays as it was.
void AddSection(const std::vector<uint8_t>& file, const std::string& section, Control& list) {
  // The view does not copy the bytes; it is valid only while file lives.
  const std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
  // Rows are appended after any items the list already holds; nothing here clears it.
  for (std::string& row : PhraseRows(bytes, section)) list.items.push_back(std::move(row));
}

}  // namespace

void huifu_Form_Load(Client& client) {
  Platform& platform = client.platform;
  PhraseWindow& window = client.chatWindows.huifu;
  IgnoreErrors(platform, "huifu translucency", [&] { MakeDialogTranslucent(platform, window); });
  IgnoreErrors(platform, "huifu pictures",
               [&] { LoadChatPanelPictures(client, window, window.Label1); });
  const std::filesystem::path file = std::filesystem::path(platform.ProgramFolder()) / "chat.ini";
  std::error_code error;
  // This form of exists does not throw; an error while checking counts as a missing file and
  // leaves the lists as they were, with nothing logged.
  if (!std::filesystem::exists(file, error)) return;
  // Read once, whole and bounded, then both lists come from memory.
  std::string why;
  // The read is capped at kMaxPhraseFileBytes; on failure, why holds the reason that gets logged.
  const std::optional<std::vector<uint8_t>> bytes =
      ReadRegularFile(file.string(), kMaxPhraseFileBytes, &why);
  if (!bytes) {
    platform.Log("chat.ini not read: " + why);
    return;
  }
  // Each section has its own guard, so a bad Phrase1 count still lets Phrase2 load.
  IgnoreErrors(platform, "huifu text phrases",
               [&] { AddSection(*bytes, "Phrase1", window.List1); });
  IgnoreErrors(platform, "huifu voice phrases",
               [&] { AddSection(*bytes, "Phrase2", window.List2); });
}

void huifu_Label1_Click(Client& client) {
  client.chatWindows.huifu.Visible = false;
}

void huifu_List_DblClick(Client& client, PhraseList which) {
  Platform& platform = client.platform;
  TableState& s = client.state;
  PhraseWindow& window = client.chatWindows.huifu;
  const Control& list = ListOf(window, which);
  const bool voice = which == PhraseList::Voice;
  MsgInfo info = NewChatMessage(s);
  // The voice letter is set before the empty-list check, but an empty list returns and sends
  // nothing.
  if (voice) info.value[2] = kVoiceLetter;
  if (list.items.size() == 0) return;

  const int row = list.ListIndex;
  IgnoreErrors(platform, "phrase kind and row", [&] {
    info.value[0] = voice ? kVoicePhraseKind : kTextPhraseKind;
    // Rows are numbered from 1 in the message: row 4 is sent as 5.
    info.value[3] = ToInt16(row + 1L);
  });
  IgnoreErrors(platform, "phrase text", [&] {
    const std::string box = client.ui.Chat.Caption;
    // A row outside the list, such as a negative ListIndex, gives an empty phrase instead of an
    // out-of-range read.
    const std::string phrase = row >= 0 && row < static_cast<int>(list.items.size())
                                   ? std::string(list.items[static_cast<size_t>(row)])
                                   : std::string();
    ComposeChatText(client, info, IsAddressed(s, box), phrase);
  });
  IgnoreErrors(platform, "phrase send", [&] {
    // Clearing the chat box and the prefix shares one guarded step with the send, so a failure
    // while clearing also skips the send.
    client.ui.Chat.SetText("");
    s.chat.ChatPrefix.clear();
    SendGameMessage(client, info);
  });
  // The voice plays even if the send failed, because each step is guarded on its own.
  if (voice) IgnoreErrors(platform, "phrase voice", [&] { PlayPhraseVoice(client, row); });
  IgnoreErrors(platform, "phrase window", [&] {
    window.Visible = false;
    client.ui.Chat.SetFocus();
  });
}

void PlayPhraseVoice(Client& client, int row) {
  const PlayerInfo& me = client.state.pinfo[0];
  // The voice is chosen from the profile of the player in seat 0 and the row's tail; when no file
  // matches, the current sound keeps playing.
  const VoiceProfile profile{me.voiceLang, me.voiceNo, me.sex, me.voiceSex};
  const std::optional<std::string> file =
      VoiceFile(client.sound.VoiceDir, profile, PhraseTail(row));
  if (!file) return;
  // Stops any sound that is playing, so only one plays at a time; the new one then plays at full
  // volume.
  StopWave(client);
  PlayWave(client, *file, 0);
  SetWaveVolume(client, kFullVolume);
}

void imgword_Click(Client& client, PhraseList which) {
  ChatWindows& w = client.chatWindows;
  Form& talk = Loaded(w.Talk);
  // The Talk window is hidden first, so the two chat panels never show together.
  if (talk.Visible) talk.Visible = false;
  PhraseWindow& window = w.huifu;
  Loaded(window);
  Control& mine = ListOf(window, which);
  Control& other =
      ListOf(window, which == PhraseList::Voice ? PhraseList::Text : PhraseList::Voice);
  // There are three cases: a hidden window opens with only this list and is placed over the table;
  // a window showing this list closes; a window showing the other list switches lists in place.
  if (!window.Visible) {
    window.Visible = true;
    mine.Visible = true;
    other.Visible = false;
    PlaceOverTable(client, window);
  } else if (mine.Visible) {
    window.Visible = false;
  } else {
    mine.Visible = true;
    other.Visible = false;
  }
}

void InstallPhraseWindowEvents(Client& client) {
  // Every handler captures this pointer, so client must outlive the window and its controls.
  Client* c = &client;
  PhraseWindow& window = client.chatWindows.huifu;
  window.onLoad = [c] { huifu_Form_Load(*c); };
  window.Label1.events.click = [c] {
    RunUntrapped(*c, "huifu.Label1", [c] { huifu_Label1_Click(*c); });
  };
  // Double clicks are not wrapped in RunUntrapped; huifu_List_DblClick guards its own steps with
  // IgnoreErrors.
  window.List1.events.dblClick = [c] { huifu_List_DblClick(*c, PhraseList::Text); };
  window.List2.events.dblClick = [c] { huifu_List_DblClick(*c, PhraseList::Voice); };
  client.ui.imgword1.events.click = [c] {
    RunUntrapped(*c, "imgword1", [c] { imgword_Click(*c, PhraseList::Text); });
  };
  client.ui.imgword2.events.click = [c] {
    RunUntrapped(*c, "imgword2", [c] { imgword_Click(*c, PhraseList::Voice); });
  };
}

}  // namespace varlemo
