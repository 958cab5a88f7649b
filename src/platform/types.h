// Value types of the lesson state and the fixed-bound arrays that hold it.
//
// Every array has a lower bound of 0 and a fixed inclusive upper bound. An index
// outside the bounds never touches memory outside the array: a read gives the
// element type's zero value, a write is dropped, and the event is counted so
// that tests can assert that no routine ever left its bounds.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

using Integer = std::int64_t;
using Double = double;
using String = std::string;

// Number of out-of-bounds array accesses since the last reset.
Integer BoundsViolations();
void ResetBoundsViolations();
void NoteBoundsViolation(Integer index, Integer upper);

// A one-dimensional array with elements 0..Upper.
template <typename T, Integer Upper>
class Array {
 public:
  static constexpr Integer kUpper = Upper;

  T& operator()(Integer i) {
    if (i < 0 || i > Upper) return Outside(i);
    return items_[static_cast<std::size_t>(i)];
  }
  const T& operator()(Integer i) const {
    if (i < 0 || i > Upper) return const_cast<Array*>(this)->Outside(i);
    return items_[static_cast<std::size_t>(i)];
  }

  // Every element back to the type's initial value.
  void Clear() { items_.fill(T{}); }

 private:
  T& Outside(Integer i) {
    NoteBoundsViolation(i, Upper);
    sink_ = T{};
    return sink_;
  }

  std::array<T, static_cast<std::size_t>(Upper) + 1> items_{};
  T sink_{};
};

// A two-dimensional array with elements (0..Upper1, 0..Upper2).
template <typename T, Integer Upper1, Integer Upper2>
class Array2 {
 public:
  static constexpr Integer kUpper1 = Upper1;
  static constexpr Integer kUpper2 = Upper2;

  T& operator()(Integer i, Integer j) {
    if (i < 0 || i > Upper1) return Outside(i, Upper1);
    if (j < 0 || j > Upper2) return Outside(j, Upper2);
    return items_[Offset(i, j)];
  }
  const T& operator()(Integer i, Integer j) const {
    return const_cast<Array2*>(this)->operator()(i, j);
  }

  void Clear() { items_.fill(T{}); }

 private:
  static std::size_t Offset(Integer i, Integer j) {
    return static_cast<std::size_t>(i * (Upper2 + 1) + j);
  }
  T& Outside(Integer index, Integer upper) {
    NoteBoundsViolation(index, upper);
    sink_ = T{};
    return sink_;
  }

  std::array<T, static_cast<std::size_t>((Upper1 + 1) * (Upper2 + 1))> items_{};
  T sink_{};
};

}  // namespace platform
