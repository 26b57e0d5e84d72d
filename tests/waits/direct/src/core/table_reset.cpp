namespace varlemo {

void ResetTable(TableCore& core) {
  core.loop.PumpEvents();
}

}  // namespace varlemo
