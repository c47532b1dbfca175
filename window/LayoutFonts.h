#pragma once

// The layout is measured in Tahoma. Where the system lacks it, registers the
// metric-compatible copy compiled into the program (if the build found one),
// so captions keep their widths and nothing runs into a field. Stands in
// Tahoma for the corner tag's display font where that is missing.
void EnsureLayoutFonts();
