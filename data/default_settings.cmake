# Writes the default settings file: top, left, height and width of the main
# window in twips, no recent plans.
if(NOT EXISTS "${INI}")
    file(WRITE "${INI}" "12\n12\n7152\n9600\n")
endif()
