# Lays the content out beside the programs. Assets are linked, so an edit needs no build.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/assets ${CMAKE_BINARY_DIR}/test_assets SYMBOLIC)

file(GLOB font_folders LIST_DIRECTORIES true /usr/share/fonts/* /usr/share/fonts/*/* /usr/local/share/fonts/*)
find_file(ZENTRIX_HEADING_FONT NAMES SmileySans-Oblique.ttf SmileySans-Oblique.otf PATHS ${font_folders} REQUIRED)
find_file(ZENTRIX_BODY_FONT NAMES wqy-microhei.ttc PATHS ${font_folders} REQUIRED)
configure_file(${ZENTRIX_HEADING_FONT} ${CMAKE_BINARY_DIR}/fonts/heading.ttf COPYONLY)
configure_file(${ZENTRIX_BODY_FONT} ${CMAKE_BINARY_DIR}/fonts/body.ttc COPYONLY)
