// A single-line text field: tapping it selects it (SDL text input starts), typed UTF-8 text is
// inserted at the caret, Backspace / Delete / Left / Right / Home / End edit, Return or a tap
// elsewhere ends the edit. Shows `textComponent` (the value) or `placeholder` (when empty), and
// a blinking caret while selected.
//
//   auto* field = rt->sceneObject().AddComponent<engine::TextInput>();
//   field->textComponent = label; field->placeholder = hint; field->characterLimit = 20;
//   field->onEndEdit.AddListener([](const std::string& name) { save(name); });
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class Text;

class TextInput : public Selectable, public IPointerClickHandler {
 public:
  Ref<Text> textComponent;
  Ref<Text> placeholder;
  /// Characters (code points) allowed; 0 means no limit.
  int characterLimit = 0;
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  /// Sets the value (cut to the limit), moves the caret to its end and fires onValueChanged on a change.
  void SetText(std::string value);
  /// Caret position in bytes of text().
  size_t caret() const { return caret_; }
  bool isFocused() const;

  void Insert(std::string_view utf8);
  /// Handles an editing key; Return ends the edit.
  void HandleKey(int sdlKeycode);
  /// Called by the EventSystem when the field stops being selected.
  void EndEdit();

  void OnPointerClick(PointerEventData& e) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Changed();
  std::string text_;
  size_t caret_ = 0;
};

}  // namespace engine
