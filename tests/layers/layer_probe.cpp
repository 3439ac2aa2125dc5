// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the header the build names belongs to a layer the probe's library cannot see.
#include LAYER_PROBE_HEADER

int main() {
    return 0;
}
