# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's service worker: its list of the site's files, and a version from their bytes,
# so that each build of the program is a new worker.
#   cmake -DSITE_DIR=... -DTEMPLATE=... -DFILES="a;b;..." -P write_service_worker.cmake
set(contents "")
foreach(file IN LISTS FILES)
    file(SHA256 "${SITE_DIR}/${file}" file_digest)
    string(APPEND contents "${file} ${file_digest}\n")
endforeach()
string(SHA256 digest "${contents}")
string(SUBSTRING "${digest}" 0 16 ELLITTICO_SITE_VERSION)
list(TRANSFORM FILES PREPEND "'")
list(TRANSFORM FILES APPEND "'")
list(JOIN FILES ", " ELLITTICO_SITE_FILES)
set(ELLITTICO_SITE_FILES "'./', ${ELLITTICO_SITE_FILES}")
configure_file("${TEMPLATE}" "${SITE_DIR}/service-worker.js" @ONLY)
