#pragma once
#include "engine/Math.h"

namespace engine {

// Where a picture of logicalW × logicalH pixels lands in an output of outW × outH:
// a whole-number scale while it fills nearly all the room (crisp, even pixels),
// else the largest fraction that fits (nearest sampling, uneven pixels). Centred,
// with bars on the spare sides.
struct PictureFit {
    float scale = 0;                // output pixels per logical pixel; 0 when nothing fits
    int x = 0, y = 0, w = 0, h = 0; // the picture's rectangle, output pixels, top-left origin
    bool whole = false;             // scale is a whole number

    // Output pixels (top-left origin) to the picture's own pixels, and back.
    Vec2 toLogical(Vec2 output) const;
    Vec2 toOutput(Vec2 logical) const;
};

// A whole scale is kept when it fills at least this much of the limiting side.
constexpr float kWholeScaleFill = 0.9f;

PictureFit fitPicture(int logicalW, int logicalH, int outW, int outH);

} // namespace engine
