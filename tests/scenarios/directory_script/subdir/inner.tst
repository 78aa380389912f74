! a file inside the directory
