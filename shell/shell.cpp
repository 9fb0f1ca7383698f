namespace shell_dummy {}
