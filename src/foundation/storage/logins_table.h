// The stars that have logged in on this device, and their sound switches.
#pragma once

#include "engine/object.h"
#include "foundation/storage/database.h"

#include <optional>

namespace vantor {

/// Made with make<LoginsTable>(). While it is not open it reads as empty and writes nothing.
/// Passwords are sealed on their way in.
class LoginsTable : public EngineObject {
public:
    static constexpr const char* fileName = "vantor_db.db";

    struct Login {
        EngineString userId;
        EngineString password;
        EngineString name;
    };

    /// Makes sure of the file and of the table in it.
    bool open(const std::string& name = fileName);

    std::vector<int> primaryKeys();
    /// Nothing when there is no such row, or its password cannot be unsealed.
    std::optional<Login> find(int key);
    /// The new row's key; 0 when it could not be written.
    int insert(const Login& login);
    void update(int key, const Login& login);
    void remove(int key);

    /// On while no star is saved. Setting one sets it for every star.
    bool getMusicStatus();
    bool getSFXStatus();
    void setMusicStatus(bool on);
    void setSFXStatus(bool on);

private:
    Database database_;
};

} // namespace vantor
