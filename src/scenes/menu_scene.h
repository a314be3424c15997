#pragma once

namespace zentrix {

void BuildMenuScene();

}  // namespace zentrix
