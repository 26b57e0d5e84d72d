// The calls keep the spacing under test.
// clang-format off
namespace varlemo {

void Deal(TableCore& core) { core.loop . PumpEventsFor( 0.4 ); }

}  // namespace varlemo
