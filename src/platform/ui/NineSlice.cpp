#include "platform/ui/NineSlice.h"

namespace engine {

namespace {

// Two opposite borders scaled down together when they would overlap.
void FitPair(float& a, float& b, float span) {
  float sum = a + b;
  if (sum <= span || sum <= 0) return;
  float k = span / sum;
  a *= k;
  b *= k;
}

// The three cuts of one axis: start, after the first border, before the last, end.
std::array<float, 4> Cuts(float start, float length, float first, float last) {
  return {start, start + first, start + length - last, start + length};
}

}  // namespace

NineSliceResult NineSlice(Rect target, Insets targetBorder, Rect uv, Insets uvBorder) {
  Insets b = targetBorder;
  FitPair(b.left, b.right, target.width);
  FitPair(b.top, b.bottom, target.height);
  auto xs = Cuts(target.x, target.width, b.left, b.right);
  auto ys = Cuts(target.y, target.height, b.top, b.bottom);
  auto us = Cuts(uv.x, uv.width, uvBorder.left, uvBorder.right);
  auto vs = Cuts(uv.y, uv.height, uvBorder.top, uvBorder.bottom);
  NineSliceResult out;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      Rect px = Rect::MinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]});
      if (px.width <= 0 || px.height <= 0) continue;
      out.pieces[out.count++] = {px, Rect::MinMax({us[col], vs[row]}, {us[col + 1], vs[row + 1]})};
    }
  }
  return out;
}

}  // namespace engine
