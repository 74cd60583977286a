// Gives a class its one instance, made on first use and kept for the run.
#pragma once

namespace vantor {

template <class T>
class Singleton {
public:
    static T& sharedInstance() {
        static T instance;
        return instance;
    }
};

} // namespace vantor
