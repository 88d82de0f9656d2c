#include "mainwnd/TQ7Dlg.h"

// Hover feedback and the sliders; drawn from the full repaint's regions.
void CTQ7Dlg::UpdateHover(int, int, bool) {}
void CTQ7Dlg::TrackRangeSlider(unsigned, int, int) {}
void CTQ7Dlg::TrackPositionSlider(unsigned, int, int) {}
void CTQ7Dlg::RedrawRangeBar() {}
void CTQ7Dlg::RedrawPositionBar() {}
