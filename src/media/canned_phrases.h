#pragma once

namespace varlemo {

class Client;

// Which list of the phrase window: the text phrases or the voice phrases.
enum class PhraseList { Text, Voice };

// The phrase window's load: translucent on the systems that show translucent dialogs, its
// pictures, and both lists filled once from chat.ini in the program's folder (no file, no
// rows).
void huifu_Form_Load(Client& client);
// The title strip hides the window, which keeps its lists.
void huifu_Label1_Click(Client& client);
// A double click on a list sends its selected phrase to the table, addressed when the chat
// box holds the address; a voice phrase is also played here. The chat box ends empty.
void huifu_List_DblClick(Client& client, PhraseList list);
// The chat bar's word buttons: show the phrase window with their list over the table, switch
// it to their list, or hide it when it shows their list already.
void imgword_Click(Client& client, PhraseList list);
// The own recording of voice phrase `row` (from 0), played whether sound is on or not.
void PlayPhraseVoice(Client& client, int row);

void InstallPhraseWindowEvents(Client& client);

}  // namespace varlemo
