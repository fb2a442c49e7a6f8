// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window stands when it is centred on the screen.
#pragma once

namespace trivalo {

// (screen - window) div 2, truncated toward zero, so a window larger than the
// screen gets a negative position. An overflow raises ChybaCelociselnehoPreteceni.
int PolohaNaStred(int rozmerObrazovky, int rozmerOkna);

}  // namespace trivalo
