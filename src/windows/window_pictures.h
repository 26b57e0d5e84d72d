#pragma once

namespace varlemo {

class TableCore;
class Control;

// Pictures of the small windows around the table.

// Gives an image button the dialog picture `resourceId` (130..137). An image that does not
// stretch takes the size of its picture: 70 x 29 for OK and Cancel (130..133), 64 x 26 for
// the switches (134..137). A picture that cannot be had leaves the button as it was; the
// answer says whether it was set.
bool LoadButtonPicture(TableCore& client, Control& button, long resourceId);
// The hand cursor that the windows' buttons show.
void GiveHandCursor(TableCore& client, Control& control);

}  // namespace varlemo
