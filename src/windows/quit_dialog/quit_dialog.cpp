/*
 * Builds the quit confirmation and toggles it. The load step sets each button's size, picture and
 * hand cursor, and sets the escape warning. ToggleQuitDialog hides a showing dialog, or shows it
 * with the warning refreshed. Its two wrappers place the dialog only when it opened. OK hands off
 * to the leave port without an error trap, and Cancel unloads the dialog.
 */
#include "windows/quit_dialog/quit_dialog.h"

#include "core/ignore_errors.h"
#include "core/lobby_exit.h"
#include "core/picture_store.h"
#include "core/table_core.h"
#include "core/window_alpha.h"
#include "windows/window_pictures.h"
#include "windows/window_places.h"

namespace varlemo {
namespace {

constexpr long kOkPicture = 130;
constexpr long kCancelPicture = 132;
constexpr double kButtonWidth = 65;
constexpr double kButtonHeight = 30;

}  // namespace

bool ShowsEscapeWarning(const TableState& state) {
  const LoginState& login = state.login;
  // A running game with WatchMode 0 gives true. Any non-zero WatchMode, or GameRunning 0, gives
  // false.
  return login.GameRunning != 0 && login.WatchMode == 0;
}

void LoadQuitDialog(TableCore& core, QuitDialog& dialog) {
  MakeDialogTranslucent(core.platform, dialog);
  LoadDesignPicture(core.pictures, dialog, "dialog_panel");
  for (auto [button, picture] :
       {std::pair{&dialog.pbCloseMe, kOkPicture}, std::pair{&dialog.pbCancel, kCancelPicture}}) {
    button->Width = kButtonWidth;
    button->Height = kButtonHeight;
    LoadButtonPicture(core, *button, picture);
    GiveHandCursor(core, *button);
  }
  dialog.Label2.Visible = ShowsEscapeWarning(core.state);
}

bool ToggleQuitDialog(TableCore& core, QuitDialog& dialog) {
  dialog.Load();
  if (dialog.Visible) {
    dialog.Visible = false;
    return false;
  }
  // The warning is set again on each show because the dialog can stay loaded while the game state
  // changes between toggles.
  dialog.Label2.Visible = ShowsEscapeWarning(core.state);
  dialog.Visible = true;
  return true;
}

void ToggleQuitDialogOnWindow(TableCore& core, QuitDialog& dialog) {
  if (!ToggleQuitDialog(core, dialog)) return;
  Platform& p = core.platform;
  const Form& table = core.ui.MainForm;
  // Each coordinate has its own IgnoreErrors, so a failing Top still lets Left be set.
  IgnoreErrors(p, "quit dialog top",
               [&] { dialog.Top = table.Top + (table.Height - dialog.Height) / 2; });
  IgnoreErrors(p, "quit dialog left",
               [&] { dialog.Left = table.Left + (table.Width - dialog.Width) / 2; });
}

void ToggleQuitDialogOverTable(TableCore& core, QuitDialog& dialog) {
  if (ToggleQuitDialog(core, dialog)) CentreOverTable(core.ui, dialog);
}

bool QuitDialogOpen(const QuitDialog& dialog) {
  return dialog.loaded;
}

void CloseQuitDialog(QuitDialog& dialog) {
  dialog.Unload();
}

void CloseQuitDialogIfShown(QuitDialog& dialog) {
  // Unlike CloseQuitDialog, this leaves a loaded but hidden dialog loaded.
  if (dialog.Visible) dialog.Unload();
}

void InstallQuitDialog(TableCore& core, QuitDialog& dialog) {
  TableCore* c = &core;
  QuitDialog* d = &dialog;
  dialog.onLoad = [c, d] { LoadQuitDialog(*c, *d); };
  dialog.pbCloseMe.events.click = [d] { d->ports.leave(); };
  dialog.pbCancel.events.click = [c, d] {
    RunUntrapped(*c, "frmExit.pbCancel.Click", [d] { CloseQuitDialog(*d); });
  };
}

}  // namespace varlemo
