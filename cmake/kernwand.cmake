# The wall around the rules: a target built behind it sees the headers of its own sources and
# QtCore, and nothing else of src/ or of Qt. Each header is linked into a folder of the build tree
# under its "folder/name.h"; so is QtCore, in place of Qt's whole include folder.

# Makes the interface target `sicht` that compiles like `ziel` behind its wall, and puts `ziel`
# behind it. A header beside one of the target's sources comes along by itself; a header without
# a source of its own is listed among the sources.
function(kartuma_kernwand ziel sicht)
    set(wand ${CMAKE_CURRENT_BINARY_DIR}/${ziel}_wand)
    file(REMOVE_RECURSE ${wand})
    add_library(${sicht} INTERFACE)

    get_target_property(quellen ${ziel} SOURCES)
    foreach(quelle IN LISTS quellen)
        string(REGEX REPLACE "\\.cpp$" ".h" kopf ${quelle})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${kopf})
            get_filename_component(ordner ${wand}/kopf/${kopf} DIRECTORY)
            file(MAKE_DIRECTORY ${ordner})
            file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${kopf} ${wand}/kopf/${kopf} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${sicht} INTERFACE ${wand}/kopf)

    # What Qt6::Core asks of its users, except that Qt's include folder, which would also open
    # <QtWidgets/...> and <QtGui/...>, gives way to one that holds QtCore alone: Qt's headers
    # include each other as <QtCore/...>.
    foreach(qt_ziel Qt6::Core Qt6::Platform)
        get_target_property(qt_ordner ${qt_ziel} INTERFACE_INCLUDE_DIRECTORIES)
        foreach(ordner IN LISTS qt_ordner)
            if(IS_DIRECTORY ${ordner}/QtCore)
                file(MAKE_DIRECTORY ${wand}/qt)
                file(CREATE_LINK ${ordner}/QtCore ${wand}/qt/QtCore SYMBOLIC)
                set(ordner ${wand}/qt)
            endif()
            target_include_directories(${sicht} SYSTEM INTERFACE ${ordner})
        endforeach()
        foreach(eigenschaft COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES)
            get_target_property(wert ${qt_ziel} INTERFACE_${eigenschaft})
            if(wert)
                set_property(TARGET ${sicht} APPEND PROPERTY INTERFACE_${eigenschaft} ${wert})
            endif()
        endforeach()
    endforeach()

    # Behind the wall for itself; whoever uses the target gets its headers and all of QtCore.
    target_link_libraries(${ziel} PRIVATE ${sicht} INTERFACE Qt6::Core)
    target_include_directories(${ziel} INTERFACE ${wand}/kopf)
endfunction()
