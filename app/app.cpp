namespace app_dummy {}
