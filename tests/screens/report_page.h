// Writing ResultsPage entries the way a lesson's analysis routine does.
#pragma once

#include <initializer_list>

#include "state/state.h"

namespace quillomat::testing {

struct PageEntry {
  String text;
  Integer left = 10;
};

// Sets every margin to 10 and stores the entries from 1 on.
inline void WritePage(std::initializer_list<PageEntry> entries) {
  for (Integer i = 1; i <= 50; ++i)
    gLeft1(i) = 10;
  gNumEF1 = 0;
  for (const PageEntry& entry : entries) {
    ++gNumEF1;
    gMsg1(gNumEF1) = entry.text;
    gLeft1(gNumEF1) = entry.left;
  }
}

// A page of `count` one-word paragraphs, one display line each: "line 1", ...
inline void WriteNumberedLines(Integer count) {
  for (Integer i = 1; i <= 50; ++i)
    gLeft1(i) = 10;
  for (Integer i = 1; i <= count; ++i)
    gMsg1(i) = (i == 1 ? "" : "\r") + String("line ") + std::to_string(i);
  gNumEF1 = count;
}

}  // namespace quillomat::testing
