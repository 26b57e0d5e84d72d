#pragma once

namespace varlemo {

struct TableControls;
class Form;

// Puts a window topmost in the middle of the table picture, counted from the table window's
// top left corner, at whole pixels; its size stays.
void CentreOverTable(const TableControls& ui, Form& window);

}  // namespace varlemo
