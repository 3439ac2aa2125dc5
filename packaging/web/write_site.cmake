# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's own files into SITE_DIR: the program, Qt's loader (its WebGL check made once,
# below) and the icons under names
# that carry a digest of their bytes (so that a host may let browsers keep them for good: a new
# build is a new name), and the page, manifest and service worker that name them, each with its
# gzip and brotli copies.
#   cmake -DSITE_DIR=... -DTEMPLATE_DIR=... -DPROGRAM_NAME=... -DPROGRAM=<path without extension>
#         -DQT_LOADER=... -DICON_DIR=... -P write_site.cmake
function(digest_of out)
    set(contents "")
    foreach(file IN LISTS ARGN)
        file(SHA256 "${file}" file_digest)
        string(APPEND contents "${file_digest}\n")
    endforeach()
    string(SHA256 digest "${contents}")
    string(SUBSTRING "${digest}" 0 16 digest)
    set(${out} ${digest} PARENT_SCOPE)
endfunction()

# The program's .js and .wasm share one digest: Qt's loader finds both from one name.
digest_of(program_digest "${PROGRAM}.js" "${PROGRAM}.wasm")
set(ELLITTICO_PROGRAM_FILE "${PROGRAM_NAME}.${program_digest}")
file(COPY_FILE "${PROGRAM}.js" "${SITE_DIR}/${ELLITTICO_PROGRAM_FILE}.js")
file(COPY_FILE "${PROGRAM}.wasm" "${SITE_DIR}/${ELLITTICO_PROGRAM_FILE}.wasm")
# The page counts the program's download against this: a host's compression hides it.
file(SIZE "${PROGRAM}.wasm" ELLITTICO_PROGRAM_BYTES)

# Qt's loader checks that WebGL works by asking a canvas of its own for a context, which it then
# lets go: four times before it asks for the program, some 8 ms each on the thread the start waits
# for. The site's copy asks once and keeps the answer.
file(READ "${QT_LOADER}" loader)
set(webgl_check "    function webGLSupported() {\n")
string(FIND "${loader}" "${webgl_check}" webgl_check_at)
if(webgl_check_at EQUAL -1)
    message(FATAL_ERROR "${QT_LOADER} checks WebGL otherwise than the site expects: see write_site.cmake")
endif()
string(REPLACE "${webgl_check}"
       "    // Changed for this site from Qt's loader: WebGL asked for once, its answer kept.\n    var webGLAnswer;\n    function webGLSupported() {\n        if (webGLAnswer === undefined)\n            webGLAnswer = askForWebGL();\n        return webGLAnswer;\n    }\n\n    function askForWebGL() {\n"
       loader "${loader}")
file(WRITE "${SITE_DIR}/qtloader.js" "${loader}")
digest_of(loader_digest "${SITE_DIR}/qtloader.js")
set(ELLITTICO_QT_LOADER "qtloader.${loader_digest}.js")
file(RENAME "${SITE_DIR}/qtloader.js" "${SITE_DIR}/${ELLITTICO_QT_LOADER}")

foreach(size 32 256)
    set(icon "${ICON_DIR}/main_window_icon-${size}.png")
    digest_of(icon_digest "${icon}")
    set(ELLITTICO_ICON_${size} "${PROGRAM_NAME}-${size}.${icon_digest}.png")
    file(COPY_FILE "${icon}" "${SITE_DIR}/${ELLITTICO_ICON_${size}}")
endforeach()

# The licences' own page, which the page links to: each text the site carries, by name.
file(GLOB licence_files RELATIVE "${SITE_DIR}/licences" "${SITE_DIR}/licences/*")
list(REMOVE_ITEM licence_files index.html)
list(SORT licence_files)
set(licence_items "")
foreach(licence IN LISTS licence_files)
    string(APPEND licence_items "<li><a href=\"${licence}\">${licence}</a></li>\n")
endforeach()
file(WRITE "${SITE_DIR}/licences/index.html"
     "<!doctype html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n"
     "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
     "<title>Licenze</title>\n</head>\n<body>\n<h1>Licenze</h1>\n"
     "<p>I testi delle licenze del programma, di Qt con il codice che vi è incluso, e dei caratteri.</p>\n"
     "<ul>\n${licence_items}</ul>\n<p><a href=\"../\">Torna al programma</a></p>\n</body>\n</html>\n")

configure_file("${TEMPLATE_DIR}/index.html.in" "${SITE_DIR}/index.html" @ONLY)
configure_file("${TEMPLATE_DIR}/manifest.webmanifest.in" "${SITE_DIR}/manifest.webmanifest" @ONLY)

# What the service worker keeps for a visit with no network, and its cache's name, which changes
# with any of them.
set(kept_licences index.html ${licence_files})
list(TRANSFORM kept_licences PREPEND "licences/")
set(kept index.html manifest.webmanifest ${ELLITTICO_PROGRAM_FILE}.js ${ELLITTICO_PROGRAM_FILE}.wasm
    ${ELLITTICO_QT_LOADER} ${ELLITTICO_ICON_32} ${ELLITTICO_ICON_256} ${kept_licences})
set(kept_paths ${kept})
list(TRANSFORM kept_paths PREPEND "${SITE_DIR}/")
digest_of(ELLITTICO_SITE_VERSION ${kept_paths})
set(quoted ${kept})
list(TRANSFORM quoted PREPEND "'")
list(TRANSFORM quoted APPEND "'")
list(JOIN quoted ", " ELLITTICO_SITE_FILES)
set(ELLITTICO_SITE_FILES "'./', ${ELLITTICO_SITE_FILES}")
configure_file("${TEMPLATE_DIR}/service_worker.js.in" "${SITE_DIR}/service-worker.js" @ONLY)

# -n: no name or time inside, so that the same build gives the same bytes.
set(compressed index.html manifest.webmanifest service-worker.js ${ELLITTICO_PROGRAM_FILE}.js
    ${ELLITTICO_PROGRAM_FILE}.wasm ${ELLITTICO_QT_LOADER})
execute_process(COMMAND gzip -9 -n -k -f ${compressed} WORKING_DIRECTORY "${SITE_DIR}"
                COMMAND_ERROR_IS_FATAL ANY)
# And a brotli copy, a fifth smaller again, which a host that has it sends in the gzip one's place.
execute_process(COMMAND brotli -q 11 -k -f ${compressed} WORKING_DIRECTORY "${SITE_DIR}"
                COMMAND_ERROR_IS_FATAL ANY)
