// Runs the loop's pending events once through PumpEvents.
inline void SpinHere(EventLoop& loop) { loop.PumpEvents(); }
