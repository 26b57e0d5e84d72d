/*
 * Fills the phrase window's two lists from chat.ini when the window loads, toggles the window from
 * the chat bar's word buttons, and hands the selected phrase, or a phrase by row, to the sending
 * and incoming-chat code. Every reader of a list goes through ListOf. PhraseRow loads the window
 * first, so the lists are filled before they are read. InstallPhraseWindowEvents connects the
 * load, the title strip, the double clicks and the word buttons. The double clicks go out through
 * ChatPorts::sendPhrase, so the sending itself is not done here.
 */
#include "windows/chat/canned_phrases.h"

#include <filesystem>

#include "core/command_line.h"
#include "core/ignore_errors.h"
#include "core/lobby_exit.h"
#include "core/sound.h"
#include "core/table_core.h"
#include "core/voice_file.h"
#include "core/window_alpha.h"
#include "platform/int_math.h"
#include "platform/regular_file.h"
#include "windows/chat/chat_log.h"
#include "windows/chat/phrase_file.h"

namespace varlemo {
namespace {

constexpr long kFullVolume = 3000;

// Voice picks List2; Text, the only other value, picks List1.
Control& ListOf(PhraseWindow& window, PhraseList list) {
  return list == PhraseList::Voice ? window.List2 : window.List1;
}

// Rows 1..num of a section, in order; a missing row is empty. A count that is no 16-bit
// number fails, and the list stays as it was.
void AddSection(const std::vector<uint8_t>& file, const std::string& section, Control& list) {
  const std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
  // PhraseRows builds its whole vector before anything is appended, so when it throws the list
  // keeps its old rows.
  for (std::string& row : PhraseRows(bytes, section)) list.items.push_back(std::move(row));
}

}  // namespace

void huifu_Form_Load(TableCore& client, ChatWindows& chat) {
  Platform& platform = client.platform;
  PhraseWindow& window = chat.huifu;
  // Translucency and pictures each run under IgnoreErrors, so a failure there is logged and the
  // lists still load.
  IgnoreErrors(platform, "huifu translucency", [&] { MakeDialogTranslucent(platform, window); });
  IgnoreErrors(platform, "huifu pictures",
               [&] { LoadChatPanelPictures(client, window, window.Label1); });
  const std::filesystem::path file = std::filesystem::path(platform.ProgramFolder()) / "chat.ini";
  std::error_code error;
  // The error_code overload does not throw: a file that cannot be checked counts as absent, and
  // the lists stay empty.
  if (!std::filesystem::exists(file, error)) return;
  // Read once, whole and bounded, then both lists come from memory.
  std::string why;
  const std::optional<std::vector<uint8_t>> bytes =
      ReadRegularFile(file.string(), kMaxPhraseFileBytes, &why);
  if (!bytes) {
    platform.Log("chat.ini not read: " + why);
    return;
  }
  // Each section loads under its own IgnoreErrors, so a bad num in Phrase1 still lets Phrase2 fill
  // List2.
  IgnoreErrors(platform, "huifu text phrases",
               [&] { AddSection(*bytes, "Phrase1", window.List1); });
  IgnoreErrors(platform, "huifu voice phrases",
               [&] { AddSection(*bytes, "Phrase2", window.List2); });
}

void huifu_Label1_Click(ChatWindows& chat) {
  chat.huifu.Visible = false;
}

std::optional<ChosenPhrase> PhraseToSend(ChatWindows& chat, PhraseList which) {
  const Control& list = ListOf(chat.huifu, which);
  // An empty list gives nothing at all. A nonempty list with no selection gives row -1 and empty
  // text. ListIndex 2 of five rows gives {2, items[2]}.
  if (list.items.size() == 0) return std::nullopt;
  const int row = list.ListIndex;
  const std::string text = row >= 0 && row < static_cast<int>(list.items.size())
                               ? std::string(list.items[static_cast<size_t>(row)])
                               : std::string();
  return ChosenPhrase{row, text};
}

void ClosePhraseWindow(TableCore& client, ChatWindows& chat) {
  chat.huifu.Visible = false;
  client.ui.Chat.SetFocus();
}

std::string PhraseRow(ChatWindows& chat, PhraseList which, long row) {
  // Loaded runs the window's onLoad on first use, so a phrase looked up before the window ever
  // opened still finds chat.ini's rows.
  Loaded(chat.huifu);
  const auto& items = ListOf(chat.huifu, which).items;
  return row >= 0 && row < static_cast<long>(items.size()) ? items[static_cast<size_t>(row)]
                                                           : std::string();
}

void PlayPhraseVoice(TableCore& client, int row) {
  const PlayerInfo& me = client.state.pinfo[0];
  const VoiceProfile profile{me.voiceLang, me.voiceNo, me.sex, me.voiceSex};
  // The file is chosen by the own seat's voice settings; when VoiceFile finds none, the sound
  // already playing is not stopped.
  const std::optional<std::string> file =
      VoiceFile(client.sound.VoiceDir, profile, PhraseTail(row));
  if (!file) return;
  StopWave(client);
  PlayWave(client, *file, 0);
  SetWaveVolume(client, kFullVolume);
}

void imgword_Click(TableCore& client, ChatWindows& w, PhraseList which) {
  Form& talk = Loaded(w.Talk);
  // The chat log is hidden whenever a word button is clicked, whichever state the phrase window is
  // in.
  if (talk.Visible) talk.Visible = false;
  PhraseWindow& window = w.huifu;
  Loaded(window);
  Control& mine = ListOf(window, which);
  Control& other =
      ListOf(window, which == PhraseList::Voice ? PhraseList::Text : PhraseList::Voice);
  // Three cases. When hidden, the window opens on this list and is placed over the table. When it
  // already shows this list, it hides. When it shows the other list, it switches in place without
  // moving.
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

void InstallPhraseWindowEvents(TableCore& client, ChatWindows& chat) {
  // The handlers keep raw pointers, so client and chat must outlive these controls' events.
  TableCore* c = &client;
  ChatWindows* w = &chat;
  PhraseWindow& window = chat.huifu;
  window.onLoad = [c, w] { huifu_Form_Load(*c, *w); };
  window.Label1.events.click = [c, w] {
    RunUntrapped(*c, "huifu.Label1", [w] { huifu_Label1_Click(*w); });
  };
  // Double clicks are not wrapped in RunUntrapped; whatever sendPhrase does runs as it is.
  window.List1.events.dblClick = [w] { w->ports.sendPhrase(PhraseList::Text); };
  window.List2.events.dblClick = [w] { w->ports.sendPhrase(PhraseList::Voice); };
  client.ui.imgword1.events.click = [c, w] {
    RunUntrapped(*c, "imgword1", [c, w] { imgword_Click(*c, *w, PhraseList::Text); });
  };
  client.ui.imgword2.events.click = [c, w] {
    RunUntrapped(*c, "imgword2", [c, w] { imgword_Click(*c, *w, PhraseList::Voice); });
  };
}

}  // namespace varlemo
