#pragma once
// The label over a plan picture that follows the pointer with the plan coordinates under it:
// one routine for every page that shows the anchor plan with its coordinates grid.

namespace platform {
class PictureBox;
class Label;
} // namespace platform

namespace kelvarin::input {

// Places `label` on `picture` beside the pointer at (x, y), in the picture's drawing units (the
// plan sketch scales them to the input length unit, origin at the member centre, Z upward),
// captioned "(x, y)" with each rounded to a whole number, a half to the even one. The label
// stands right of the pointer, or left of it in the right quarter of the picture; in the
// bottom band (y below -0.4 of the scale width) it shows " ". Nothing happens before a member
// sketch has been drawn. Throws what the label's placing throws.
void FollowCursor(platform::PictureBox& picture, platform::Label& label, double x, double y);

} // namespace kelvarin::input
