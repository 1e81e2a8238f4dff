// Self-registering instance list: every live T is reachable through one class-wide list with
// one shared cursor, so loops over T run one at a time and survive the current element dying.
// The list holds base pointers: while the base is being built or torn down there is no T yet, so the
// cast to T happens only when a live element is handed out.
#pragma once

#include <list>

template <class T>
class cAutoList {
public:
    cAutoList() { instances.push_back(this); }

    cAutoList(const cAutoList&) = delete;
    cAutoList& operator=(const cAutoList&) = delete;

    virtual ~cAutoList() { unregister(this); }

    // Starts an iteration; an empty list leaves a stale `iterating` untouched.
    static T* first()
    {
        if (instances.empty()) {
            return nullptr;
        }
        cursor = instances.begin();
        cursorAlreadyAdvanced = false;
        iterating = true;
        return static_cast<T*>(*cursor);
    }

    static T* next()
    {
        if (!iterating) {
            return nullptr;
        }
        if (cursorAlreadyAdvanced) {
            cursorAlreadyAdvanced = false;
        } else {
            ++cursor;
        }
        if (cursor == instances.end()) {
            iterating = false;
            return nullptr;
        }
        return static_cast<T*>(*cursor);
    }

    // Ends any iteration, then destroys every instance (each destructor unlinks itself).
    static void deleteAll()
    {
        iterating = false;
        while (!instances.empty()) {
            delete instances.front();
        }
    }

    static std::size_t count() { return instances.size(); }

private:
    static void unregister(cAutoList* self)
    {
        if (iterating && cursor != instances.end() && *cursor == self) {
            cursor = instances.erase(cursor);
            cursorAlreadyAdvanced = true;
            return;
        }
        instances.remove(self);
    }

    static inline std::list<cAutoList*> instances;
    static inline typename std::list<cAutoList*>::iterator cursor;
    static inline bool iterating = false;
    // Set when removal already moved the cursor onto the following element.
    static inline bool cursorAlreadyAdvanced = false;
};
