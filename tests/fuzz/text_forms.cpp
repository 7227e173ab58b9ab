// The texts that come from peers, the backend or the disk: contents strings, equipment strings, rich text and stored
// settings. Each reads the input, and what is written again from it must read back the same.

#include <fstream>

#include "content/people/human_figure.h"
#include "fuzz/fuzz_support.h"
#include "platform/core/strings.h"
#include "platform/storage/stored_settings.h"
#include "platform/text/rich_text.h"
#include "support/dressed_figure.h"
#include "support/temp_folder.h"
#include "support/test_world.h"
#include "survivor/clothes/cosmetics.h"
#include "survivor/clothes/equipment_attacher.h"
#include "zone/loot/contents_string.h"

namespace kelmar {
namespace {

// The folder is the first base, so it exists before the world and the members that name files in
// it, and it is removed after them.
class Texts : TempFolder, public TestWorld {
public:
    Texts() {
        PrepareForPeople(world);
        outfit.EquipmentAttacher = content::AddBodyParts(model);
    }

    void Read(std::string_view text) {
        ReadContents(text);
        ReadEquipment(text);
        ReadRichText(text);
        ReadSettings(text);
    }

private:
    static void ReadContents(std::string_view text) {
        // Damaged input may lose parts on the first reading, so the input itself is not compared.
        // What must hold is that text written once comes out unchanged when it is read and written
        // again.
        const std::string written = ContentsString::Write(ContentsString::Read(text));
        fuzz::Require(ContentsString::Write(ContentsString::Read(written)) == written,
                      "a contents string reads back otherwise");
    }

    void ReadEquipment(std::string_view text) const {
        outfit.ShowSaveEquipment(text);
        (void)Cosmetics::GetEquipedCloth(text);
        (void)Cosmetics::GetClothVariantFileName(text);
    }

    static void ReadRichText(std::string_view text) {
        (void)ParseRichText(text);
        (void)WithoutTags(text);
        // The promise is made for valid UTF-8, so for other bytes the two calls above just have to
        // return.
        if (IsValidUtf8(text)) fuzz::Require(WithoutTags(Literal(text)) == text, "a player's words show otherwise");
    }

    void ReadSettings(std::string_view text) {
        const std::filesystem::path file = *this / "settings";
        // The folder is kept for the whole run, so a file of this name left by an earlier input
        // would still be here.
        std::filesystem::remove(file.string() + ".damaged");
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        {
            // The inner block ends this object's life before the file is opened again, so the
            // second one starts from what is on the disk and not from a shared state.
            StoredSettings read(world, file);
            read.SetString("written", "again");
        }
        const StoredSettings reread(world, file);
        fuzz::Require(reread.GetString("written") == "again", "stored settings lost a value");
    }

    // Members are built in this order: the settings are in the world before the model and the
    // outfit are made.
    StoredSettings& device = world.Provide<StoredSettings>(world, *this / "device");
    Object& model = world.Create("Model");
    Cosmetics outfit;
};

} // namespace
} // namespace kelmar

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelmar::fuzz::WatchTheLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static kelmar::Texts texts;
    texts.Read(kelmar::fuzz::AsText(data, size));
    return 0;
}
