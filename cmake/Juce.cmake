# JUCE, compiled straight from the sources that scripts/setup.sh leaves in .deps/. Defines:
#
#   juce                 static library of the modules that a plug-in with an editor needs
#   vst2_declarations    the include folder of our VST 2.4 declarations
#   add_vst2_library()   a VST 2.4 library around JUCE's adapter
include_guard(GLOBAL)

# Everything else stays in here.
block()
    get_filename_component(repository "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
    set(modules_folder "${repository}/.deps/juce/modules")

    if(NOT EXISTS "${modules_folder}")
        message(FATAL_ERROR "JUCE is missing from ${repository}/.deps. Run scripts/setup.sh build first.")
    endif()

    add_library(vst2_declarations INTERFACE)
    target_include_directories(vst2_declarations INTERFACE "${repository}/platform/vst2")

    add_library(juce STATIC
        "${modules_folder}/juce_core/juce_core_CompilationTime.cpp"
        "${modules_folder}/juce_graphics/juce_graphics_Harfbuzz.cpp"
        "${modules_folder}/juce_graphics/juce_graphics_Sheenbidi.c")

    foreach(module gui_basics graphics core audio_processors gui_extra audio_basics events data_structures)
        target_sources(juce PRIVATE "${modules_folder}/juce_${module}/juce_${module}.cpp")
        target_compile_definitions(juce PUBLIC JUCE_MODULE_AVAILABLE_juce_${module}=1)
    endforeach()

    target_include_directories(juce SYSTEM PUBLIC "${modules_folder}")
    target_compile_features(juce PUBLIC cxx_std_20)
    target_compile_options(juce PRIVATE $<IF:$<CXX_COMPILER_ID:MSVC>,/w,-w>)
    target_compile_definitions(juce PUBLIC
        JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
        JUCE_STANDALONE_APPLICATION=0
        JUCE_USE_CURL=0
        JUCE_WEB_BROWSER=0
        $<IF:$<CONFIG:Debug>,DEBUG=1,NDEBUG=1>)

    # Debian's JUCE comes without its bundled copies of these.
    find_package(ZLIB REQUIRED)
    find_package(PNG REQUIRED)
    find_package(JPEG REQUIRED)
    target_link_libraries(juce PRIVATE PNG::PNG JPEG::JPEG ZLIB::ZLIB)

    if(WIN32)
        # Windows 10, version 1709.
        target_compile_definitions(juce PRIVATE _WIN32_WINNT=0x0A00 NTDDI_VERSION=0x0A000004)
        target_link_libraries(juce PRIVATE
            comdlg32 d2d1 d3d11 dbghelp dcomp dwmapi dwrite dxgi dxguid imm32 ole32 oleaut32 rpcrt4 sapi
            shlwapi uuid version wininet winmm ws2_32 wsock32)
    else()
        # Lets the linker drop what the plug-in never calls.
        target_compile_options(juce PRIVATE -ffunction-sections -fdata-sections)

        # JUCE opens the X11 libraries at run time, so they are not linked.
        find_package(Freetype REQUIRED)
        find_package(Fontconfig REQUIRED)
        find_package(Threads REQUIRED)
        target_link_libraries(juce PRIVATE Freetype::Freetype Fontconfig::Fontconfig Threads::Threads ${CMAKE_DL_LIBS})
    endif()

    if(MINGW)
        # In this order: our uiautomation.h extends the newer one.
        target_include_directories(juce SYSTEM PRIVATE "${repository}/platform/mingw" "${repository}/.deps/mingw-headers")
    endif()
endblock()

# Makes <output_name>.dll or .so at the top of the build folder, exporting VSTPluginMain alone.
#
# The caller links in createPluginFilter() and gives the target these definitions:
#   JucePlugin_Name, JucePlugin_Manufacturer                    string literals
#   JucePlugin_VersionCode                                      0xMMmmpp
#   JucePlugin_VSTUniqueID, JucePlugin_PluginCode,
#   JucePlugin_ManufacturerCode                                 four-character codes
#   JucePlugin_VSTCategory                                      such as kPlugCategEffect
#   JucePlugin_IsSynth, JucePlugin_WantsMidiInput,
#   JucePlugin_ProducesMidiOutput,
#   JucePlugin_EditorRequiresKeyboardFocus                      0 or 1
function(add_vst2_library target output_name)
    get_filename_component(repository "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.." ABSOLUTE)
    set(adapter "${repository}/.deps/juce/modules/juce_audio_plugin_client/juce_audio_plugin_client_VST2.cpp")

    add_library(${target} MODULE "${adapter}")
    set_source_files_properties("${adapter}" PROPERTIES COMPILE_OPTIONS $<IF:$<CXX_COMPILER_ID:MSVC>,/w,-w>)
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME "${output_name}"
        PREFIX ""
        LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
    target_link_libraries(${target} PRIVATE juce vst2_declarations)
    target_compile_definitions(${target} PRIVATE
        JUCE_MODULE_AVAILABLE_juce_audio_plugin_client=1
        JUCE_VST3_CAN_REPLACE_VST2=0
        JucePlugin_Build_VST=1)

    if(NOT MSVC)
        target_link_options(${target} PRIVATE LINKER:--gc-sections $<$<CONFIG:Release>:-s>)
    endif()

    # On Windows the adapter marks its one export itself.
    if(NOT WIN32)
        set(exports "${repository}/platform/vst2/exports.map")
        target_link_options(${target} PRIVATE "LINKER:--version-script=${exports}" LINKER:--no-undefined)
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${exports}")
    endif()
endfunction()
