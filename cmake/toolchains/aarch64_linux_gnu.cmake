# SPDX-License-Identifier: GPL-3.0-or-later
# 64-bit Raspberry Pi OS: Debian's arm64.
set(ELLITTICO_DEBIAN_ARCH arm64)
set(ELLITTICO_MULTIARCH aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ELLITTICO_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian_multiarch.cmake)
