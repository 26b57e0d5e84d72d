// Builds a QtEventLoop on the stack and calls its PumpEvents once before returning.
int main() {
  QtEventLoop loop;
  loop.PumpEvents();
}
