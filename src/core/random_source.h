#pragma once

#include <random>

namespace varlemo {

// The program's random numbers: reseeded from the time of day, then uniform in [0, 1).
// Tests put a scripted source in its place.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Randomize(double seed) = 0;
  virtual double Rnd() = 0;
};

class MersenneRandom : public RandomSource {
 public:
  void Randomize(double seed) override;
  double Rnd() override;

 private:
  std::mt19937 engine_;
};

// A whole number 0..n-1: the integer part of Rnd times n.
int RandomBelow(RandomSource& random, int n);

}  // namespace varlemo
