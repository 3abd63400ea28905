#include "SaveScenarios.h"
#include "platform/Backups.h"
#include "platform/Paths.h"

#include <filesystem>

#include <cstring>
#include <memory>

using namespace gamedata;

namespace {

SaveScenario editorScenario(const char *name, const char *fileName, Bytes before)
{
    auto slots = std::make_shared<SlotArray>();
    return {name, fileName, std::move(before), [slots](GameFile &file) { file.ReadCharacterSlots(*slots); },
            [slots](GameFile &file) {
                SlotArray edited = *slots;
                for (std::size_t i = 0; i < edited.size(); ++i) {
                    edited[i][static_cast<std::size_t>(AttributeFirst(0).Offset)] = static_cast<std::uint8_t>(200 + i);
                    edited[i][static_cast<std::size_t>(HeroName.Offset)] = 'Z';
                    edited[i][static_cast<std::size_t>(Portrait.Offset + 5)] = 77;
                }
                file.WriteCharacterSlots(edited);
            }};
}

SaveScenario renamerScenario(const char *name, const char *fileName, Bytes before)
{
    return {name, fileName, std::move(before), [](GameFile &file) { file.ReadPartyNames(); },
            [](GameFile &file) {
                file.WritePartyNames(fieldsFor(file, [](int i) {
                    NameField field{};
                    std::memcpy(field.data(), "RENAMED", 7);
                    field[7] = static_cast<std::uint8_t>('0' + i);
                    return field;
                }));
            }};
}

} // namespace

std::vector<SaveScenario> saveScenarios()
{
    Bytes shortCharacter = characterRecord(1, "SHORT");
    shortCharacter.resize(1000); // the save makes it a whole record
    Bytes cutGame = savedGame(100, 7, 0);
    cutGame.resize(cutGame.size() - 600);
    return {
        editorScenario("Charsmith, saved game of 7", "S.GAM", savedGame(100, 7, 0)),
        editorScenario("Charsmith, saved game, last record cut", "C.GAM", cutGame),
        editorScenario("Charsmith, character file (grows)", "H.CHR", shortCharacter),
        renamerScenario("Namesmith, saved game of 7", "N.GAM", savedGame(100, 7, 40)),
        renamerScenario("Namesmith, character file", "H.CHR", characterRecord(2, "HERO")),
    };
}

void startAfresh(const std::string &path, const Bytes &before)
{
    writeFileBytes(path, before);
    const std::filesystem::path file = platform::PathOf(path);
    std::filesystem::remove_all(file.parent_path() / platform::BackupFolderName);
}
