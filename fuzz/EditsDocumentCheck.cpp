// Any bytes as the edits document of `gamesmith apply`, against a saved game of three
// characters: the document is refused (as no usable document, or as one for another file),
// or gives edits only for characters the file has, each slot once; stored, they change no
// byte outside the fields they name, or a name is refused before anything changed.
#include "FuzzChecks.h"
#include "gamedata/GameContent.h"
#include "gamesmith/commands/CharacterEdit.h"
#include "gamesmith/commands/ContentJson.h"
#include "gamesmith/commands/Usage.h"

#include <set>

namespace {

using namespace gamedata;

GameContent threeCharacters()
{
    std::vector<std::uint8_t> bytes(100 + 3 * RecordSize);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    for (int k = 0; k < 4; ++k)
        bytes[FirstRecordOffsetPosition + static_cast<std::size_t>(k)] = k == 0 ? 100 : 0;
    return ReadGameContent(fkSavedGame, bytes);
}

// Whether byte `k` of a record lies in a field an edit may change.
bool editable(int k)
{
    const Field fields[] = {HeroName, Attributes, LP1, LP2, AP1, AP2, Portrait};
    for (const Field field : fields)
        if (k >= field.Offset && k < field.Offset + field.Size)
            return (k < Attributes.Offset || k >= Attributes.Offset + Attributes.Size) ||
                   (k - Attributes.Offset) % 3 != 2;
    return false;
}

} // namespace

void checkEditsDocumentInput(const std::uint8_t *data, std::size_t size)
{
    static const GameContent content = threeCharacters();
    static const NameCodec names = NameCodec::LoadFromResources();
    std::vector<gamesmith::CharacterEdit> edits;
    try {
        edits = gamesmith::EditsFromJson(std::string(reinterpret_cast<const char *>(data), size), content, names);
    } catch (const gamesmith::EUsage &) {
        return;
    } catch (const gamesmith::ERefused &) {
        return;
    }
    std::set<int> slots;
    for (const gamesmith::CharacterEdit &edit : edits) {
        require(edit.Slot >= 0 && edit.Slot < 3 && slots.insert(edit.Slot).second,
                "an accepted document edits each slot the file has, once");
        const CharacterRecord before = *content.Slots[static_cast<std::size_t>(edit.Slot)];
        CharacterRecord record = before;
        try {
            gamesmith::StoreEdit(edit, record, names);
        } catch (const ENameRefused &) {
            require(record == before, "a refused name changes no byte of its record");
            continue;
        }
        for (int k = 0; k < RecordSize; ++k)
            require(editable(k) || record[static_cast<std::size_t>(k)] == before[static_cast<std::size_t>(k)],
                    "an edit changes no byte outside the fields it names");
    }
}
