# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for another Debian architecture on Debian's multiarch: the cross compiler of
# crossbuild-essential-<arch>, that architecture's libraries in /usr/lib/<triplet> beside the
# native ones (qt6-base-dev:<arch>), Qt's code generators from the native Qt, and qemu-user to run
# what the build and the tests start. The including file sets ELLITTICO_DEBIAN_ARCH, the triplet,
# the processor and qemu's program. scripts/ensure_packages.sh <arch> installs all of it.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${ELLITTICO_MULTIARCH}-gcc)
set(CMAKE_CXX_COMPILER ${ELLITTICO_MULTIARCH}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${ELLITTICO_MULTIARCH})
set(PKG_CONFIG_EXECUTABLE ${ELLITTICO_MULTIARCH}-pkg-config CACHE FILEPATH "")
set(CMAKE_CROSSCOMPILING_EMULATOR ${ELLITTICO_QEMU})

# moc, rcc and uic run on the build machine: the native Qt's, of the same version.
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
    OUTPUT_VARIABLE build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${build_multiarch}/cmake)
