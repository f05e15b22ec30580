# Debian's FriBidi comes with a pkg-config file only, so it is looked up by its files. Defines the target
# fribidi::fribidi.

find_path(FRIBIDI_INCLUDE_DIR fribidi.h PATH_SUFFIXES fribidi)
find_library(FRIBIDI_LIBRARY fribidi)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(fribidi REQUIRED_VARS FRIBIDI_LIBRARY FRIBIDI_INCLUDE_DIR)

if(fribidi_FOUND AND NOT TARGET fribidi::fribidi)
  add_library(fribidi::fribidi UNKNOWN IMPORTED)
  set_target_properties(fribidi::fribidi PROPERTIES IMPORTED_LOCATION ${FRIBIDI_LIBRARY}
                                                    INTERFACE_INCLUDE_DIRECTORIES ${FRIBIDI_INCLUDE_DIR})
endif()
mark_as_advanced(FRIBIDI_INCLUDE_DIR FRIBIDI_LIBRARY)
