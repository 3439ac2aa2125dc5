# SPDX-License-Identifier: GPL-3.0-or-later
# 32-bit Raspberry Pi OS: Debian's armhf (ARMv7 with hardware floating point).
set(ELLITTICO_DEBIAN_ARCH armhf)
set(ELLITTICO_MULTIARCH arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(ELLITTICO_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian_multiarch.cmake)
