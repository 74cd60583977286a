// The stars that have logged in on this device, and their sound switches.
#pragma once

#include "engine/object.h"
#include "foundation/storage/database.h"

#include <optional>

namespace vantor {

/// Made with make<LoginsTable>(). While it is not open it reads as empty and writes nothing.
/// Passwords are sealed on their way in. After every change the table and the key also get a last good copy
/// beside them, each written whole and then renamed into place.
class LoginsTable : public EngineObject {
public:
    static constexpr const char* fileName = "vantor_db.db";
    /// Follows the name of the table, and of the key, in the names of their copies.
    static constexpr const char* copySuffix = ".last-good";

    struct Login {
        EngineString userId;
        EngineString password;
        EngineString name;
    };

    /// What opening the table of the data folder found.
    struct Rescue {
        enum class Outcome {
            sound,
            /// The file at fault was missing or damaged, and its last good copy took its place.
            restored,
            /// The table was damaged, or no key fits it, and no good copy exists: a fresh one begins.
            lost,
            /// The table was damaged or missing, and nothing could be written to put it right.
            unwritable,
        };
        /// Which file the outcome is told of: the list, or the key that seals its passwords.
        enum class Fault { list, key };
        Outcome outcome = Outcome::sound;
        Fault fault = Fault::list;
        /// The name in the data folder of the damaged file, or of the list that needs a missing key; empty
        /// when none was put aside.
        std::string putAside;
    };

    /// Makes sure of the file and of the table in it.
    bool open(const std::string& name = fileName);
    /// Opens the table of the data folder. A table that is missing, is not a database, fails SQLite's own
    /// check, or whose passwords the key cannot unseal, is renamed aside, never removed, and its last good
    /// copy, which the key or the key's copy opens, is put in its place; a key that is missing or fits none
    /// of the passwords comes back alone from its copy, when that copy fits. What cannot be written back, the
    /// copies stand in for until `keepCopy` writes it. Then a copy that is missing, damaged or behind the
    /// table is written again from it.
    Rescue openRescuing();

    std::vector<int> primaryKeys();
    /// Nothing when there is no such row, or its password cannot be unsealed.
    std::optional<Login> find(int key);
    /// The new row's key; 0 when it could not be written.
    int insert(const Login& login);
    /// Each of these is false when the change could not be written.
    bool update(int key, const Login& login);
    bool remove(int key);

    /// On while no star is saved. Setting one sets it for every star.
    bool getMusicStatus();
    bool getSFXStatus();
    bool setMusicStatus(bool on);
    bool setSFXStatus(bool on);

    /// False while the last change has no copy beside it; first it tries once more to write one, after the
    /// table and the key that the start could not write back.
    bool keepCopy();

private:
    bool isReady();
    bool changed(bool written);
    /// The file of the key that seals and unseals: the key, or its copy while the key is owed.
    std::string keyFile();
    /// Puts back the key and the list that a start could not write, from the key's copy and the list in
    /// memory.
    bool writeBack();
    /// When the open list has lost its name, with its folder or alone, writes it there again as it is read
    /// now, with the key that its passwords were sealed under, and opens it there.
    bool writeBackRemovedList();
    /// Writes the list as the game holds it, whole, in the name's place.
    bool writeWhole(const std::string& name);

    Database database_;
    /// The bytes of the key, as last found: a key removed while the game runs is written back from here.
    std::string key_;
    std::string name_ = fileName;
    bool isOpen_ = false;
    bool copyIsCurrent_ = true;
    bool keyOwed_ = false;
    /// The rows are the copy's, held in memory, until the list can be written from them.
    bool listOwed_ = false;
};

} // namespace vantor
