# The generated pictures embedded in ellittico_ui, relative to ui/assets/.
set(ELLITTICO_ASSET_FILES)
