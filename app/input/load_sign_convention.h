#pragma once
// The load sign-convention picture of the combination pages.

namespace platform {
class DrawingSurface;
}

namespace kelvarin::input {

// Clears the picture and draws the X, Y, Z axes against which the loads are signed, so repeated
// calls (every resize, every selected row) leave one drawing. Reports nothing.
void DrawLoadSignConvention(platform::DrawingSurface& Someobj);

} // namespace kelvarin::input
