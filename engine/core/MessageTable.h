#pragma once
// The named-message handlers one component class declares, built once per class. A derived
// class's table starts from its base's, so inherited handlers answer too; a name may appear only
// once per class (the second declaration is refused with a logged error, the first one stays).
//
// Declare it in the class body, next to the methods it names:
//
//   class GeneralTool : public Component {
//   public:
//       void OnSelected();
//       void OnItemClick(int index);
//       PELMORA_MESSAGES(GeneralTool, Component,
//                        {"OnSelected", &GeneralTool::OnSelected},
//                        {"OnItemClick", &GeneralTool::OnItemClick})
//   };
//
// Handlers return void and take nothing or one of int, float, bool, std::string (by value or
// const reference).

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/MessageArgument.h"

namespace pelmora {

class Component;

class MessageHandler {
public:
    using Call = std::function<void(Component&, const MessageArgument&)>;

    template <class T>
    MessageHandler(std::string_view handlerName, void (T::*method)())
        : name(handlerName), parameter(MessageArgumentKind::None),
          call([method](Component& target, const MessageArgument&) { (static_cast<T&>(target).*method)(); }) {}

    template <class T, class Parameter>
    MessageHandler(std::string_view handlerName, void (T::*method)(Parameter))
        : name(handlerName), parameter(KindOf<std::remove_cvref_t<Parameter>>()),
          call([method](Component& target, const MessageArgument& argument) {
              (static_cast<T&>(target).*method)(Extract<std::remove_cvref_t<Parameter>>(argument));
          }) {}

    const std::string& Name() const { return name; }
    MessageArgumentKind Parameter() const { return parameter; }
    // A handler without a parameter accepts any message of its name and ignores the argument;
    // a handler with one needs an argument of exactly its type.
    bool Accepts(const MessageArgument& argument) const {
        return parameter == MessageArgumentKind::None || parameter == argument.Kind();
    }
    void Invoke(Component& target, const MessageArgument& argument) const { call(target, argument); }

private:
    template <class Value>
    static constexpr MessageArgumentKind KindOf() {
        if constexpr (std::is_same_v<Value, int>) return MessageArgumentKind::Int;
        else if constexpr (std::is_same_v<Value, float>) return MessageArgumentKind::Float;
        else if constexpr (std::is_same_v<Value, bool>) return MessageArgumentKind::Bool;
        else {
            static_assert(std::is_same_v<Value, std::string>, "message handlers take int, float, bool or std::string");
            return MessageArgumentKind::Text;
        }
    }

    template <class Value>
    static Value Extract(const MessageArgument& argument) {
        if constexpr (std::is_same_v<Value, int>) return argument.AsInt();
        else if constexpr (std::is_same_v<Value, float>) return argument.AsFloat();
        else if constexpr (std::is_same_v<Value, bool>) return argument.AsBool();
        else return argument.AsText();
    }

    std::string name;
    MessageArgumentKind parameter;
    Call call;
};

class MessageTable {
public:
    // The empty table of the Component base.
    MessageTable() = default;
    // The base's handlers plus `handlers`; a class declaring a name twice gets a logged error
    // naming `className`, and only the first declaration is kept. A class may redeclare a
    // base's name: its own handler replaces the inherited one.
    MessageTable(std::string_view className, const MessageTable& base, std::initializer_list<MessageHandler> handlers);

    // nullptr when the class declares no handler of that name.
    const MessageHandler* Find(std::string_view name) const;
    std::size_t Size() const { return handlers.size(); }

private:
    std::vector<MessageHandler> handlers;
};

}  // namespace pelmora

// Declares the class's handler table; see the top of this file.
#define PELMORA_MESSAGES(ClassName, BaseName, ...)                                                        \
    static const ::pelmora::MessageTable& MessageHandlers() {                                             \
        static const ::pelmora::MessageTable table(#ClassName, BaseName::MessageHandlers(), {__VA_ARGS__}); \
        return table;                                                                                     \
    }                                                                                                     \
    const ::pelmora::MessageTable& Messages() const override { return MessageHandlers(); }
