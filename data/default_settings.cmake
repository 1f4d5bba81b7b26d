# Puts the default settings file (data/ARAVO2.INI: top, left, height and width
# of the main window in twips, no recent plans) into the program folder when it
# has none; an existing one is never overwritten.
if(NOT EXISTS "${INI}")
    file(COPY_FILE "${DEFAULT}" "${INI}")
endif()
