# Who we are. The version is the project's; the code gets all of this from processor/Product.h.
set(OSTREL_VENDOR "Quenmar Audio")
set(OSTREL_BUILD_NUMBER 332)
set(OSTREL_UNIQUE_ID Ost2)

set(OSTREL_HOME_URL "https://www.quenmar.example/" CACHE STRING "The page that the banner opens")
set(OSTREL_ACCOUNT_URL "https://www.quenmar.example/account/" CACHE STRING "The page that Check for Updates opens")
set(OSTREL_MANUALS_URL "https://www.quenmar.example/manuals/" CACHE STRING "The folder of the manuals, ending in /")

string(REPLACE " " "" OSTREL_VENDOR_FILE_NAME "${OSTREL_VENDOR}")
string(HEX ${OSTREL_UNIQUE_ID} unique_id_hex)
math(EXPR version_code "${PROJECT_VERSION_MAJOR} << 16 | ${PROJECT_VERSION_MINOR} << 8 | ${PROJECT_VERSION_PATCH}")

# The same, as JUCE's VST 2.4 adapter wants it.
set(OSTREL_ADAPTER_DEFINITIONS
    JucePlugin_Name="${PROJECT_NAME}"
    JucePlugin_Manufacturer="${OSTREL_VENDOR}"
    JucePlugin_VersionCode=${version_code}
    JucePlugin_VSTUniqueID=0x${unique_id_hex}
    JucePlugin_PluginCode=0x${unique_id_hex}
    JucePlugin_ManufacturerCode=0 # VST 2.4 has none
    JucePlugin_VSTCategory=kPlugCategEffect
    JucePlugin_IsSynth=0
    JucePlugin_WantsMidiInput=0
    JucePlugin_ProducesMidiOutput=0
    # The adapter answers effKeysRequired with this as it stands, and there 1 says that the editor needs no keys.
    JucePlugin_EditorRequiresKeyboardFocus=1)
