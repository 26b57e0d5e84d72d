/*
 * Fills the resource-id tables with runs of consecutive decimal ids, and turns a table entry back
 * into a number.
 */
#include "core/image_tables.h"

#include <charconv>

namespace varlemo {
namespace {

template <typename Table>
void FillRun(Table& table, long first, long last, long id) {
  // Entry i gets id + (i - first). FillRun(ResTile, 180, 224, 501) puts "501" at 180 and "545" at
  // 224.
  for (long i = first; i <= last; ++i) table[i] = std::to_string(id + (i - first));
}

}  // namespace

void InitImageTables(ImageTables& t, float scaleX) {
  if (scaleX == 1.0f) {
    FillRun(t.ResButton, 0, 19, 101);
  } else {
    t.ResButton[0] = "101";
    t.ResButton[1] = "102";
    FillRun(t.ResButton, 2, 19, 381);
  }
  FillRun(t.ResLogo, 0, 2, 123);
  FillRun(t.ResTile, 0, 179, 201);
  FillRun(t.ResTile, 180, 224, 501);
  FillRun(t.ResOperation, 0, 19, 141);
  FillRun(t.ResDice, 0, 15, 161);
  FillRun(t.ResWord, 0, 7, 183);
  FillRun(t.ResSpare2, 0, 3, 411);
  FillRun(t.ResSpare1, 0, 2, 415);
  FillRun(t.ResSpeak, 0, 2, 418);
  FillRun(t.ResAvatar, 0, 9, 191);
  FillRun(t.ResAvatar, 10, 19, 401);
  FillRun(t.ResDialog, 0, 7, 130);
  FillRun(t.ResCompass, 0, 3, 126);
  FillRun(t.ResToolbar, 0, 12, 850);
  FillRun(t.ResVideoFrame, 0, 5, 870);
}

long ResId(const std::string& entry) {
  long id = 0;
  auto [end, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
  // An empty entry, a leading space or plus, or trailing text fails from_chars or the end check.
  // So "12x" and "" throw.
  if (ec != std::errc() || end != entry.data() + entry.size() || id < INT16_MIN || id > INT16_MAX)
    throw ClientError("bad resource id '" + entry + "'");
  return id;
}

}  // namespace varlemo
