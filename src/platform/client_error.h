#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace varlemo {

// Raised for every out-of-range index, overflowing field or malformed input. Procedures
// that ignore errors catch it per step; procedures that trap errors catch it at their top.
class ClientError : public std::runtime_error {
 public:
  explicit ClientError(const std::string& what) : std::runtime_error(what) {}
};

[[noreturn]] void ThrowIndexError(const char* what, long index, long lo, long hi);

// A fixed array whose valid indexes run from Lo to Hi inclusive; every access is checked.
template <typename T, long Lo, long Hi>
class Checked {
 public:
  static_assert(Hi >= Lo);
  static constexpr long kLow = Lo;
  static constexpr long kHigh = Hi;
  static constexpr std::size_t kSize = static_cast<std::size_t>(Hi - Lo + 1);

  T& operator[](long i) { return items_[Offset(i)]; }
  const T& operator[](long i) const { return items_[Offset(i)]; }

  static bool InRange(long i) { return i >= Lo && i <= Hi; }
  void Fill(const T& v) { items_.fill(v); }
  std::array<T, kSize>& Raw() { return items_; }
  const std::array<T, kSize>& Raw() const { return items_; }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  bool operator==(const Checked&) const = default;

 private:
  static std::size_t Offset(long i) {
    if (i < Lo || i > Hi) ThrowIndexError("index", i, Lo, Hi);
    return static_cast<std::size_t>(i - Lo);
  }
  std::array<T, kSize> items_{};
};

// Two-dimensional checked array, indexes (Lo1..Hi1, Lo2..Hi2).
template <typename T, long Lo1, long Hi1, long Lo2, long Hi2>
class Checked2 {
 public:
  T& operator()(long i, long j) { return rows_[i][j]; }
  const T& operator()(long i, long j) const { return rows_[i][j]; }
  void Fill(const T& v) {
    for (auto& row : rows_) row.Fill(v);
  }
  Checked<T, Lo2, Hi2>& Row(long i) { return rows_[i]; }
  bool operator==(const Checked2&) const = default;

 private:
  Checked<Checked<T, Lo2, Hi2>, Lo1, Hi1> rows_{};
};

// Narrowing into a 16-bit field raises instead of wrapping.
int16_t ToInt16(long v);
int32_t ToInt32(long long v);
uint8_t ToByte(long v);

}  // namespace varlemo
