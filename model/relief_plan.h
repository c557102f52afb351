// What stands where on the relief solid's plate: the tactile page's raised
// parts as outlines on the plate, each with its strength level, and the
// braille dots' domes. The parts keep apart from one another, as the solid
// needs; the outlines are in micrometres on the plate, y upwards.
#pragma once

#include <cstdint>
#include <vector>

#include "model/diagram.h"
#include "model/outline_tess.h"
#include "model/relief_options.h"
#include "model/settings.h"

namespace kelmo {

// A flat-topped part: the region its outlines bound (outer ones
// counter-clockwise, holes clockwise), level levels over the plate.
struct FlatPart {
  std::vector<Outline> outlines;
  int level = 0;
};

// A braille dot: a dome on the ring of its base, counter-clockwise.
struct Dome {
  Outline ring;
  OutlinePoint centre;
  int level = 0;
};

struct ReliefPlan {
  std::vector<FlatPart> flats;
  std::vector<Dome> domes;
  std::int64_t width = 0;  // the plate, micrometres
  std::int64_t depth = 0;
};

// The parts of d's tactile page on the plate of the area options choose:
// the lines cut back round the marks, everything under a cell's box cleared
// as the page clears it, nothing that would not stand wholly on the plate.
// The boxes are grown by a few micrometres so that their edges meet no
// part's exactly; another attempt grows them by other amounts, for the rare
// sheet where rounding still made two outlines touch.
ReliefPlan PlanRelief(const Diagram& d, const Settings& s, const ReliefOptions& options, int attempt = 0);

}  // namespace kelmo
