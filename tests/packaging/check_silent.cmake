# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND (a list) and fails on a non-zero exit or on any output at all: for a validator that
# reports its hints and warnings but exits 0 on them.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    string(REPLACE ";" " " shown "${COMMAND}")
    message(FATAL_ERROR "${shown} (exit ${rc}):\n${out}")
endif()
