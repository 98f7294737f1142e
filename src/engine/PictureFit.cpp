/*
 * Fits a picture into an output by one scale for both axes, then converts points either way with
 * the scale and offset kept in the result.
 */
#include "engine/PictureFit.h"
#include <algorithm>
#include <cmath>

namespace engine {

PictureFit fitPicture(int logicalW, int logicalH, int outW, int outH) {
    PictureFit f;
    if (logicalW <= 0 || logicalH <= 0 || outW <= 0 || outH <= 0) return f;
    const float room = std::min(float(outW) / float(logicalW), float(outH) / float(logicalH));
    const float whole = std::floor(room);
    // room / whole is how much of the limiting side the whole scale covers.
    f.whole = whole >= 1 && whole >= kWholeScaleFill * room;
    f.scale = f.whole ? whole : room;
    // Clamping keeps a very thin picture visible and the offsets below from going negative.
    f.w = std::clamp(int(std::lround(logicalW * f.scale)), 1, outW);
    f.h = std::clamp(int(std::lround(logicalH * f.scale)), 1, outH);
    f.x = (outW - f.w) / 2;
    f.y = (outH - f.h) / 2;
    return f;
}

Vec2 PictureFit::toLogical(Vec2 output) const {
    if (scale <= 0) return {0, 0};
    return {(output.x - float(x)) / scale, (output.y - float(y)) / scale};
}

Vec2 PictureFit::toOutput(Vec2 logical) const { return {float(x) + logical.x * scale, float(y) + logical.y * scale}; }

} // namespace engine
